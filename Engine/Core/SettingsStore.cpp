#include "Engine/Core/SettingsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/AsideName.h"
#include "Engine/Core/Log.h"

namespace Engine {
namespace {

class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(sqlite3* database)
        : std::runtime_error(sqlite3_errmsg(database)), _code(sqlite3_errcode(database)) {}
    DatabaseError(int code, const std::string& message) : std::runtime_error(message), _code(code) {}

    /// The file's content is at fault (not a database, damaged, or without our columns), and not the disk. A plain
    /// error of our own statements is no proof of that, and never moves a save aside.
    bool IsDamage() const { return _code == SQLITE_NOTADB || _code == SQLITE_CORRUPT; }

private:
    int _code;
};

/// True for the key of a record set aside: "KEY.bad" or "KEY.bad-N".
constexpr std::string_view AsideKey = "(key GLOB '*.bad' OR key GLOB '*.bad-[0-9]*')";

/// The database and the files that SQLite keeps beside it.
constexpr std::array<const char*, 4> Companions{"", "-wal", "-shm", "-journal"};

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) {
        throw DatabaseError(database);
    }
    return {statement, &sqlite3_finalize};
}

/// True while there is a row.
bool Step(const Statement& statement) {
    const int code = sqlite3_step(statement.get());
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        throw DatabaseError(sqlite3_db_handle(statement.get()));
    }
    return code == SQLITE_ROW;
}

void Execute(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw DatabaseError(database);
    }
}

std::string TextOf(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

void Bind(const Statement& statement, int index, const std::string& text) {
    sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void Bind(const Statement& statement, int index, int number) {
    sqlite3_bind_int(statement.get(), index, number);
}

/// A path as it stands in a URI.
std::string EscapedForUri(const std::string& path) {
    std::string escaped;
    for (const char character : path) {
        if (std::isalnum(static_cast<unsigned char>(character)) || std::strchr("/-._~", character)) {
            escaped += character;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return escaped;
}

/// A saved number that does not fit an `int` reads as the nearest one, rather than wrapping around.
int IntOf(const Statement& row, int column) {
    const sqlite3_int64 number = sqlite3_column_int64(row.get(), column);
    return static_cast<int>(
        std::clamp<sqlite3_int64>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void SettingsStore::Closer::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);  // Once the statements still open are finished, too.
}

SettingsStore::SettingsStore(std::filesystem::path file, std::chrono::milliseconds lockWait) : _file(std::move(file)) {
    if (_file.empty()) {
        Log::Error("There is no data folder; this run saves nothing");
        _state = State::HeldBack;
        _heldBackFromStart = true;
        return;
    }
    _unread = !TryLoad(lockWait);
    _heldBackFromStart = _unread;
    if (_unread) {
        _state = State::HeldBack;
    }
}

SettingsStore::~SettingsStore() {
    _tell = nullptr;
    Commit();  // One more try at the end.
    Close();
}

void SettingsStore::Close() {
    // Our log of writes beside a file that is not ours any more would be taken for that file's own at the next
    // start; SQLite cannot fold it into a file that has been moved, and leaves it there.
    if (_database && _openLog && IdOfFile() != _openFile && IdOfFile("-wal") == _openLog) {
        std::error_code ignored;
        std::filesystem::remove(_file.string() + "-wal", ignored);
    }
    _database.reset();
}

SettingsStore& SettingsStore::Current() {
    return Application::Current().Settings();
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    if (_aside.contains(key)) {
        return ReadAside(key, fallback);
    }
    const auto found = _values.find(key);
    const auto* text = found == _values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? *text : std::string(fallback);
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    const auto found = _values.find(key);
    const auto* number = found == _values.end() ? nullptr : std::get_if<int>(&found->second);
    return number ? *number : fallback;
}

bool SettingsStore::HoldsNumber(std::string_view key) const {
    const auto found = _values.find(key);
    return found != _values.end() && std::holds_alternative<int>(found->second);
}

void SettingsStore::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SettingsStore::Set(std::string_view key, Value value) {
    if (const auto aside = _aside.find(key); aside != _aside.end()) {
        _aside.erase(aside);
    }
    _values.insert_or_assign(std::string(key), std::move(value));
    _changed.emplace(key);
}

bool SettingsStore::Commit() {
    if (_state == State::HeldBack) {
        return CommitHeldBack();
    }
    if (_changed.empty()) {
        return true;
    }
    try {
        WriteChanges();
    } catch (const DatabaseError& error) {
        Close();  // Rolls back, and the next try opens the file as it is by then.
        if (_state == State::HeldBack) {
            return false;
        }
        if (std::exchange(_state, State::Failing) == State::Saving) {
            Log::Error("Cannot save to {}, and will try again: {}", _file.string(), error.what());
        }
        if (++_failedTries == 2) {
            Tell();
        }
        return false;
    }
    if (std::exchange(_state, State::Saving) == State::Failing) {
        Log::Info("{} saves again, with every change made meanwhile", _file.string());
    }
    _changed.clear();
    _failedTries = 0;
    return true;
}

bool SettingsStore::CommitHeldBack() {
    // What the game did meanwhile may have begun from empty records, so the file's records win.
    _changed.clear();
    if (_unread && TryLoad(std::chrono::milliseconds(0))) {
        _unread = false;
        _database.reset();
        Log::Error("{} can be read again; its records are kept as they are, and this run saves nothing",
                   _file.string());
    }
    return false;
}

void SettingsStore::HoldBack(std::string_view why) {
    if (_state == State::HeldBack) {
        return;
    }
    Log::Error("{}; it is kept as it is, and this run saves nothing more", why);
    _state = State::HeldBack;
    _changed.clear();
    Close();
    Tell();
}

void SettingsStore::Tell() {
    if (_tell) {
        _tell(_state);
    } else {
        _untold = true;
    }
}

void SettingsStore::OnProgressNotKept(std::function<void(State)> tell) {
    _tell = std::move(tell);
    if (std::exchange(_untold, false) && _state != State::Saving) {
        Tell();
    }
}

std::string SettingsStore::ResolvedPath() const {
    // SQLite refuses a link anywhere in the path; the data folder itself may well be reached through one.
    std::error_code error;
    const auto folder = std::filesystem::canonical(_file.parent_path(), error);
    return (error ? _file : folder / _file.filename()).string();
}

void SettingsStore::Open(int flags) {
    sqlite3* database = nullptr;
    std::string name = ResolvedPath();
    if (flags == SQLITE_OPEN_READONLY) {
        // Read as it stands: nothing beside it is made or locked, which a file that is not ours to write refuses.
        name = "file:" + EscapedForUri(name) + "?immutable=1";
        flags |= SQLITE_OPEN_URI;
    }
    // A link is never followed: the database and its journals stay in the data folder.
    const int code = sqlite3_open_v2(name.c_str(), &database, flags | SQLITE_OPEN_NOFOLLOW, nullptr);
    _database.reset(database);
    if (code != SQLITE_OK) {
        throw DatabaseError(database);
    }
    // The lock is kept while the database is open, and the log's index lies in our own memory rather than in a
    // shared-memory file beside it: a file that cannot be grown would end the run with a signal at its first touch.
    Execute(_database.get(), "PRAGMA locking_mode = EXCLUSIVE");
}

bool SettingsStore::TryLoad(std::chrono::milliseconds lockWait) {
    Values values;
    Keys aside;
    try {
        Load(lockWait, values, aside);
        _values = std::move(values);
        _aside = std::move(aside);
        return true;
    } catch (const DatabaseError& error) {
        _database.reset();
        if (error.IsDamage()) {
            Log::Error("Cannot read {}: {}", _file.string(), error.what());
            if (MoveAside()) {
                _values.clear();
                _aside.clear();
                return true;
            }
        } else if (!_unread) {
            Log::Error("Cannot read {}, and keeps it as it is until it can: {}", _file.string(), error.what());
        }
    }
    return false;
}

void SettingsStore::Load(std::chrono::milliseconds lockWait, Values& values, Keys& aside) {
    for (const char* companion : Companions) {
        std::error_code error;
        const auto status = std::filesystem::symlink_status(_file.string() + companion, error);
        if (error && status.type() != std::filesystem::file_type::not_found) {
            throw DatabaseError(SQLITE_CANTOPEN, error.message());
        }
        if (status.type() != std::filesystem::file_type::not_found &&
            status.type() != std::filesystem::file_type::regular) {
            throw DatabaseError(SQLITE_NOTADB, fmt::format("{}{} is not a plain file", _file.string(), companion));
        }
        if (*companion == '\0' && status.type() == std::filesystem::file_type::not_found) {
            return;  // Nothing saved yet.
        }
    }
    // A file that cannot be written, and has no log of writes beside it, holds all it has in itself.
    std::error_code error;
    const bool onlyToRead =
        faccessat(AT_FDCWD, _file.c_str(), W_OK, AT_EACCESS) != 0 &&
        std::filesystem::symlink_status(_file.string() + "-wal", error).type() == std::filesystem::file_type::not_found;
    Open(onlyToRead ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    sqlite3_busy_timeout(_database.get(), static_cast<int>(lockWait.count()));
    const Statement table =
        Prepare(_database.get(), "SELECT type FROM sqlite_master WHERE name = 'settings' COLLATE NOCASE");
    if (!Step(table)) {
        sqlite3_busy_timeout(_database.get(), 0);
        _openFile = IdOfFile();
        return;
    }
    if (TextOf(table, 0) != "table") {
        throw DatabaseError(SQLITE_NOTADB, "settings is a " + TextOf(table, 0) + ", not a table");
    }
    // Anything else than the two columns, the key the primary one, would refuse our writes or keep duplicates.
    const Statement columns = Prepare(_database.get(), "SELECT name, pk FROM pragma_table_info('settings')");
    std::vector<std::pair<std::string, int>> layout;
    while (Step(columns)) {
        layout.emplace_back(TextOf(columns, 0), sqlite3_column_int(columns.get(), 1));
    }
    if (layout != std::vector<std::pair<std::string, int>>{{"key", 1}, {"value", 0}}) {
        throw DatabaseError(SQLITE_NOTADB, "the table settings has another layout");
    }
    // The value of a record set aside is not even read from the disk.
    const std::string query = fmt::format(
        "SELECT key, value, 0 FROM settings WHERE NOT {0} UNION ALL SELECT key, NULL, 1 FROM settings WHERE {0}",
        AsideKey);
    const Statement row = Prepare(_database.get(), query.c_str());
    while (Step(row)) {
        if (sqlite3_column_int(row.get(), 2) != 0) {
            aside.insert(TextOf(row, 0));
            continue;
        }
        const bool isNumber = sqlite3_column_type(row.get(), 1) == SQLITE_INTEGER;
        values[TextOf(row, 0)] = isNumber ? Value(IntOf(row, 1)) : Value(TextOf(row, 1));
    }
    sqlite3_busy_timeout(_database.get(), 0);
    _openFile = IdOfFile();
    if (onlyToRead) {
        _database.reset();  // The first write opens it to write, and fails as it must.
    }
}

bool SettingsStore::MoveAside() {
    std::error_code error;
    const std::string aside = AsideFileName(_file.string());
    for (const char* companion : Companions) {
        const std::string from = _file.string() + companion;
        if (std::filesystem::symlink_status(from, error).type() == std::filesystem::file_type::not_found) {
            continue;
        }
        std::filesystem::rename(from, aside + companion, error);
        if (error) {
            Log::Error("Cannot move {} aside, and keeps it as it is: {}", from, error.message());
            return false;
        }
    }
    Log::Error("Starting afresh; the unreadable settings are kept as {}", aside);
    return true;
}

std::optional<SettingsStore::FileId> SettingsStore::IdOfFile(std::string_view companion) const {
    struct stat status{};
    if (lstat((_file.string() + std::string(companion)).c_str(), &status) != 0) {
        return std::nullopt;
    }
    return FileId{status.st_dev, status.st_ino};
}

std::string SettingsStore::ReadAside(std::string_view key, std::string_view fallback) const {
    try {
        std::unique_ptr<sqlite3, Closer> own;
        sqlite3* database = _database.get();
        if (!database) {
            const int code = sqlite3_open_v2(ResolvedPath().c_str(), &database,
                                             SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr);
            own.reset(database);
            if (code != SQLITE_OK) {
                throw DatabaseError(database);
            }
        }
        const Statement row = Prepare(database, "SELECT value FROM settings WHERE key = ?");
        const std::string name(key);
        Bind(row, 1, name);
        if (Step(row) && sqlite3_column_type(row.get(), 0) == SQLITE_TEXT) {
            return TextOf(row, 0);
        }
    } catch (const DatabaseError& error) {
        Log::Error("Cannot read the record {} from {}: {}", key, _file.string(), error.what());
    }
    return std::string(fallback);
}

void SettingsStore::WriteChanges() {
    const std::optional<FileId> there = IdOfFile();
    if (there && there != _openFile) {
        // A restored backup, or another program's copy: its records are not ours to add our changes to.
        HoldBack(fmt::format("{} is another file than the one this run read", _file.string()));
        throw DatabaseError(SQLITE_CANTOPEN, "another file");
    }
    if (!there) {
        if (_openFile || _database) {
            Log::Error("{} has gone; it is made again with every record", _file.string());
        }
        // A file made afresh, after the folder was removed for one, gets the whole state and not only changes.
        Close();
        _openFile.reset();
        for (const auto& [key, value] : _values) {
            _changed.insert(key);
        }
        std::error_code ignored;
        std::filesystem::create_directories(_file.parent_path(), ignored);
    }
    if (!_database) {
        Open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    }
    try {
        WriteTransaction();
    } catch (...) {
        RememberMadeFile();
        throw;
    }
    RememberMadeFile();
}

void SettingsStore::RememberMadeFile() {
    // SQLite makes the file at the first write, which may well fail afterwards.
    if (!_openFile) {
        _openFile = IdOfFile();
    }
}

void SettingsStore::WriteTransaction() {
    // With a write-ahead log a commit does not wait for the disk, and is still whole or absent after a crash.
    Execute(_database.get(),
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; BEGIN IMMEDIATE;"
            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    const Statement write = Prepare(_database.get(), "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
    for (const std::string& key : _changed) {
        Bind(write, 1, key);
        std::visit([&](const auto& value) { Bind(write, 2, value); }, _values.at(key));
        Step(write);
        sqlite3_reset(write.get());
    }
    Execute(_database.get(), "COMMIT");
    _openLog = IdOfFile("-wal");
}

}  // namespace Engine
