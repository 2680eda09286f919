#pragma once

#include <filesystem>
#include <map>
#include <memory>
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
    /// A file that cannot be read as a database is moved aside, and the store starts empty.
    explicit SettingsStore(std::filesystem::path file);
    ~SettingsStore();

    /// The running application's store.
    static SettingsStore& Current();

    /// A key that is missing, or holds the other kind of value, answers `fallback`.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;

    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);

    /// Writes all changes or none. After a failure they stay pending, and the answer is false.
    bool Commit();

private:
    using Value = std::variant<std::string, int>;

    struct Closer {
        void operator()(sqlite3* database) const;
    };

    void Set(std::string_view key, Value value);
    void Open();
    void Load();
    void MoveAside();
    void WriteChanges();

    std::filesystem::path _file;
    std::unique_ptr<sqlite3, Closer> _database;
    std::map<std::string, Value, std::less<>> _values;
    std::set<std::string, std::less<>> _changed;
    bool _failing = false;  ///< So that a full disk is logged once and not at every try.
};

}  // namespace Engine
