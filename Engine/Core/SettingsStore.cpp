#include "Engine/Core/SettingsStore.h"

#include <sqlite3.h>

#include <stdexcept>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

namespace Engine {
namespace {

class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(sqlite3* database)
        : std::runtime_error(sqlite3_errmsg(database)), _code(sqlite3_errcode(database)) {}

    /// The file's content is at fault (not a database, damaged, or without our columns), and not the disk.
    bool IsDamage() const { return _code == SQLITE_NOTADB || _code == SQLITE_CORRUPT || _code == SQLITE_ERROR; }

private:
    int _code;
};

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

}  // namespace

void SettingsStore::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SettingsStore::SettingsStore(std::filesystem::path file) : _file(std::move(file)) {
    try {
        Load();
    } catch (const DatabaseError& error) {
        Log::Error("Cannot read {}: {}", _file.string(), error.what());
        _database.reset();
        _values.clear();
        if (error.IsDamage()) {
            MoveAside();
        }
    }
}

SettingsStore::~SettingsStore() {
    Commit();
}

SettingsStore& SettingsStore::Current() {
    return Application::Current().Settings();
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = _values.find(key);
    const auto* text = found == _values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? *text : std::string(fallback);
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    const auto found = _values.find(key);
    const auto* number = found == _values.end() ? nullptr : std::get_if<int>(&found->second);
    return number ? *number : fallback;
}

void SettingsStore::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SettingsStore::Set(std::string_view key, Value value) {
    _values.insert_or_assign(std::string(key), std::move(value));
    _changed.emplace(key);
}

bool SettingsStore::Commit() {
    if (_changed.empty()) {
        return true;
    }
    try {
        WriteChanges();
        _changed.clear();
        _failing = false;
    } catch (const DatabaseError& error) {
        if (!std::exchange(_failing, true)) {
            Log::Error("Cannot save to {}, and will try again: {}", _file.string(), error.what());
        }
        _database.reset();  // Rolls back, and the next try opens the file as it is by then.
    }
    return !_failing;
}

void SettingsStore::Open() {
    sqlite3* database = nullptr;
    const int code = sqlite3_open(_file.c_str(), &database);
    _database.reset(database);
    if (code != SQLITE_OK) {
        throw DatabaseError(database);
    }
}

void SettingsStore::Load() {
    Open();
    const Statement table = Prepare(_database.get(), "SELECT 1 FROM sqlite_master WHERE name = 'settings'");
    if (!Step(table)) {
        return;
    }
    const Statement row = Prepare(_database.get(), "SELECT key, value FROM settings");
    while (Step(row)) {
        const bool isNumber = sqlite3_column_type(row.get(), 1) == SQLITE_INTEGER;
        _values[TextOf(row, 0)] = isNumber ? Value(sqlite3_column_int(row.get(), 1)) : Value(TextOf(row, 1));
    }
}

void SettingsStore::MoveAside() {
    std::error_code error;
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number) {
        aside = fmt::format("{}.bad-{}", _file.string(), number);
    }
    for (const char* companion : {"", "-wal", "-shm"}) {
        std::filesystem::rename(_file.string() + companion, aside + companion, error);
    }
    Log::Error("Starting afresh; the unreadable settings are kept as {}", aside);
}

void SettingsStore::WriteChanges() {
    if (!_database) {
        Open();
    }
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
}

}  // namespace Engine
