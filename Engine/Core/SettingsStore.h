#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace Engine {

/// Named strings and integers that survive restarts. Reads and writes go to memory; the application commits each
/// frame's changes as one transaction. Trouble with the file is logged and never stops the game.
class SettingsStore {
public:
    /// How long a start waits for another program to let go of the database.
    static constexpr std::chrono::milliseconds LockWait{3000};

    /// A file that cannot be read as our database (damaged, of another layout, or not a plain file at all) is moved
    /// aside, and the store starts empty. A file that is sound but cannot be read now (a locked database, a folder
    /// without access, a full disk) is never written over: the store starts empty and holds its writes back, tries
    /// again at each commit, and once the file reads, it holds what the file holds.
    explicit SettingsStore(std::filesystem::path file, std::chrono::milliseconds lockWait = LockWait);
    ~SettingsStore();

    /// The running application's store.
    static SettingsStore& Current();

    /// A key that is missing, or holds the other kind of value, answers `fallback`. A saved number beyond the range
    /// of an `int` reads as the nearest `int`. A record set aside, under a key that ends in ".bad" or ".bad-N", is
    /// not read at the start, however large it is; it is read from the file when it is asked for.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;

    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);

    /// Writes all changes or none. After a failure they stay pending, and the answer is false. While writes are held
    /// back, it tries to read the file instead, and answers whether it has.
    bool Commit();

    /// False for the whole run after a start that could not read the file: the records in memory then began empty,
    /// and writing them would replace the player's progress. The file is read at the next start.
    bool Saves() const { return !_heldBack; }

private:
    using Value = std::variant<std::string, int>;

    struct Closer {
        void operator()(sqlite3* database) const;
    };

    /// Where the open database lies on the disk, to see whether it is still there.
    struct FileId {
        std::uintmax_t device;  ///< The number of the file system it lies on.
        std::uintmax_t node;    ///< Its number within that file system.
        bool operator==(const FileId&) const = default;
    };

    void Set(std::string_view key, Value value);
    void Open(int flags);
    void TryLoad(std::chrono::milliseconds lockWait);
    void Load(std::chrono::milliseconds lockWait);
    bool MoveAside();
    void WriteChanges();
    std::optional<FileId> IdOfFile() const;
    std::string ReadAside(std::string_view key, std::string_view fallback) const;
    /// The file, with the links on the way to its folder resolved.
    std::string ResolvedPath() const;

    std::filesystem::path _file;
    std::unique_ptr<sqlite3, Closer> _database;
    std::optional<FileId> _openFile;  ///< The file that `_database` writes to.
    std::map<std::string, Value, std::less<>> _values;
    std::set<std::string, std::less<>> _changed;
    std::set<std::string, std::less<>> _aside;  ///< Records set aside, which stay in the file until asked for.
    bool _failing = false;                      ///< So that a full disk is logged once and not at every try.
    bool _heldBack = false;                     ///< The start could not read the file; nothing is written in this run.
    bool _unread = false;                       ///< Writes are held back and the file has not been read yet.
};

}  // namespace Engine
