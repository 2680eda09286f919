#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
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
/// frame's changes as one transaction. Trouble with the file is logged and never stops the game. The database keeps
/// its lock while it is open, and no shared-memory file beside it: no other program reads it meanwhile.
class SettingsStore {
public:
    /// What a commit does, and what the player hears of it. These are all the states and all their moves.
    enum class State {
        /// Writes every change as one transaction; tells nothing. A write that fails: `Failing`. The file there
        /// another one than was read (a restored backup, another program's copy): `HeldBack`. The file gone: it is
        /// made again with every record.
        Saving,
        /// Keeps every change pending and tries all of them again at each commit; logs the first failure. The player
        /// is told once, when the try after the first failure fails too. A write that succeeds: `Saving`.
        Failing,
        /// Writes nothing for the rest of the run, and the file is read at the next start. Entered at the start when
        /// the file is sound but cannot be read now (a lock, a folder without access): the records then begin empty,
        /// and writing them would replace the player's progress; the store reads the file once it can, and then holds
        /// what the file holds. The player is told at the start by whoever asks `Saves()`, and once on entering it
        /// later.
        HeldBack,
    };

    /// How long a start waits for another program to let go of the database.
    static constexpr std::chrono::milliseconds LockWait{3000};

    /// A file that cannot be read as our database (damaged, of another layout, or not a plain file at all) is moved
    /// aside, and the store starts empty. An empty `file` saves nothing, and starts `HeldBack`.
    explicit SettingsStore(std::filesystem::path file, std::chrono::milliseconds lockWait = LockWait);
    ~SettingsStore();

    /// The running application's store.
    static SettingsStore& Current();

    /// A key that is missing, or holds the other kind of value, answers `fallback`. A saved number beyond the range
    /// of an `int` reads as the nearest `int`. A record set aside, under a key that ends in ".bad" or ".bad-N", is
    /// not read at the start, however large it is; it is read from the file when it is asked for.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    bool HoldsNumber(std::string_view key) const;

    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);

    /// Answers whether every change is now on the disk: false while `Failing` (the changes stay pending) and
    /// whenever it is `HeldBack`.
    bool Commit();

    /// Stops writing for the rest of the run, as when the file is another one than it opened; `why` is logged.
    void HoldBack(std::string_view why);

    State CurrentState() const { return _state; }
    /// False after a start that could not read the file.
    bool Saves() const { return !_heldBackFromStart; }

    /// Called, with the state it has come to, once each time that what the player wins stops being kept after the
    /// start: the game tells them. A time that came before there was anyone to call is told at once.
    void OnProgressNotKept(std::function<void(State)> tell);

private:
    using Value = std::variant<std::string, int>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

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
    void Close();
    /// True when the file was read, or moved aside as unreadable; the values are replaced only then.
    bool TryLoad(std::chrono::milliseconds lockWait);
    void Load(std::chrono::milliseconds lockWait, Values& values, Keys& aside);
    bool MoveAside();
    bool CommitHeldBack();
    void WriteChanges();
    void WriteTransaction();
    void RememberMadeFile();
    void Tell();
    std::optional<FileId> IdOfFile(std::string_view companion = "") const;
    std::string ReadAside(std::string_view key, std::string_view fallback) const;
    /// The file, with the links on the way to its folder resolved.
    std::string ResolvedPath() const;

    std::filesystem::path _file;
    std::unique_ptr<sqlite3, Closer> _database;
    std::optional<FileId> _openFile;  ///< The file that the store read or made, whose records it writes to.
    std::optional<FileId> _openLog;   ///< The log of writes beside it, as the last commit left it.
    Values _values;
    Keys _changed;
    Keys _aside;  ///< Records set aside, which stay in the file until asked for.
    State _state = State::Saving;
    int _failedTries = 0;             ///< In a row, while `Failing`.
    bool _heldBackFromStart = false;  ///< The start could not read the file.
    bool _unread = false;             ///< `HeldBack`, and the file has not been read yet.
    std::function<void(State)> _tell;
    bool _untold = false;  ///< Saving stopped before there was anyone to tell.
};

}  // namespace Engine
