#include "Engine/Core/SettingsFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <functional>
#include <limits>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <vector>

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
    /// The file, or one beside it, could not be opened or made.
    bool CannotOpen() const { return (_code & 0xff) == SQLITE_CANTOPEN; }

private:
    int _code;
};

/// True for the key of a record set aside: "KEY.bad" or "KEY.bad-N".
constexpr std::string_view AsideKey = "(key GLOB '*.bad' OR key GLOB '*.bad-[0-9]*')";

/// True for the key of a record set aside, as `AsideKey` tells it.
bool IsAsideKey(std::string_view key) {
    if (key.ends_with(".bad")) {
        return true;
    }
    constexpr std::string_view mark = ".bad-";
    for (auto at = key.find(mark); at != std::string_view::npos; at = key.find(mark, at + 1)) {
        const std::size_t next = at + mark.size();
        if (next < key.size() && std::isdigit(static_cast<unsigned char>(key[next]))) {
            return true;
        }
    }
    return false;
}

/// The table of records. Each row keeps its value apart from the key's index, so that a search for a key never
/// reads a large value on its way; files of before kept the values in the key's own tree (without row ids), and are
/// given this layout at their first write.
constexpr std::string_view TableLayout = "settings (key TEXT PRIMARY KEY, value)";

/// The database and the files that SQLite keeps beside it.
constexpr std::array<const char*, 4> Companions{"", "-wal", "-shm", "-journal"};

/// The log of writes grows to about this many pages before it is folded into the file.
constexpr int LogPagesToFold = 1000;

/// A write of more than the log holds before it is folded, in bytes of its values, makes a new file instead: written
/// once, rather than into the log and then again into the file, and without reading the pages it replaces.
constexpr std::size_t MostBytesIntoLog = std::size_t{LogPagesToFold} * 4096;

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

/// True when the table of records keeps its values in the key's own tree.
bool WithoutRowIds(sqlite3* database) {
    const Statement table = Prepare(
        database, "SELECT wr FROM pragma_table_list WHERE schema = 'main' AND name = 'settings' COLLATE NOCASE");
    return Step(table) && sqlite3_column_int(table.get(), 0) != 0;
}

std::int32_t Pragma(sqlite3* database, const char* sql) {
    const Statement row = Prepare(database, sql);
    return Step(row) ? sqlite3_column_int(row.get(), 0) : 0;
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

/// A number for the state of a file made afresh, which no log of writes is likely to have begun on: never 0, which
/// files of before had.
std::int32_t FreshLogNumber() {
    std::uint32_t number = 0;
    sqlite3_randomness(sizeof number, &number);
    number &= 0x7fffffffU;
    return static_cast<std::int32_t>(number == 0 ? 1 : number);
}

/// Tells records apart from others, but for a chance too small to matter. Records set aside are left out.
std::size_t HashOf(const SettingsFile::Values& values) {
    std::size_t hash = 0;
    for (const auto& [key, value] : values) {
        if (IsAsideKey(key)) {
            continue;
        }
        const std::size_t kept =
            std::visit([](const auto& held) { return std::hash<std::decay_t<decltype(held)>>{}(held); }, value);
        hash = (hash * 31 + std::hash<std::string>{}(key)) * 31 + kept;
    }
    return hash;
}

bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

/// The bytes of text that a write of these records carries.
std::size_t BytesOf(const SettingsFile::Values& values, const SettingsFile::Keys* changed) {
    const auto bytes = [](const SettingsFile::Value& value) {
        const auto* text = std::get_if<std::string>(&value);
        return text ? text->size() : 0;
    };
    std::size_t total = 0;
    if (changed) {
        for (const std::string& key : *changed) {
            total += bytes(values.at(key));
        }
    } else {
        for (const auto& value : values | std::views::values) {
            total += bytes(value);
        }
    }
    return total;
}

/// A database of records made afresh at a path of its own, written without a journal: it is whole only once
/// `Commit` is done, and it takes the place of another file only after that.
class NewFile {
public:
    explicit NewFile(const std::string& path) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        sqlite3* opened = nullptr;
        const int code = sqlite3_open_v2(path.c_str(), &opened,
                                         SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
        _database.reset(opened);
        if (code != SQLITE_OK) {
            throw DatabaseError(opened);
        }
        Execute(opened,
                fmt::format("PRAGMA journal_mode = OFF; PRAGMA synchronous = FULL; BEGIN; CREATE TABLE {}", TableLayout)
                    .c_str());
        _insert = Prepare(opened, "INSERT INTO settings (key, value) VALUES (?, ?)");
    }

    void Add(const std::string& key, const SettingsFile::Value& value) {
        Bind(_insert, 1, key);
        std::visit([&](const auto& kept) { Bind(_insert, 2, kept); }, value);
        Step(_insert);
        sqlite3_reset(_insert.get());
    }

    /// The key and the value of a row read from another database, in its first two columns.
    void Add(const Statement& row) {
        sqlite3_bind_value(_insert.get(), 1, sqlite3_column_value(row.get(), 0));
        sqlite3_bind_value(_insert.get(), 2, sqlite3_column_value(row.get(), 1));
        Step(_insert);
        sqlite3_reset(_insert.get());
    }

    /// Written to the disk, with the pragmas of `header`, if any, set on it first.
    void Commit(const std::string& header = {}) {
        _insert.reset();
        Execute(_database.get(), (header.empty() ? std::string("COMMIT") : header + "; COMMIT").c_str());
        if (sqlite3_close(_database.release()) != SQLITE_OK) {
            throw DatabaseError(SQLITE_IOERR, "cannot close the new file");
        }
    }

private:
    std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> _database{nullptr, &sqlite3_close_v2};
    Statement _insert{nullptr, &sqlite3_finalize};
};

}  // namespace

void SettingsFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);  // Once the statements still open are finished, too.
}

SettingsFile::SettingsFile(std::filesystem::path path) : _path(std::move(path)) {}

SettingsFile::SettingsFile(std::filesystem::path path, bool onlyACopy)
    : _path(std::move(path)), _onlyACopy(onlyACopy) {}

SettingsFile SettingsFile::LastGoodOf(const std::filesystem::path& path) {
    return {path.string() + ".last-good", true};
}

SettingsFile::~SettingsFile() {
    Close();
}

std::optional<SettingsFile::Stamp> SettingsFile::StampOf(std::string_view companion) const {
    const std::string name = _path.string() + std::string(companion);
    struct stat status{};
    if (lstat(name.c_str(), &status) != 0) {
        return std::nullopt;
    }
    const auto nanoseconds = [](const timespec& time) {
        return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
    };
    return Stamp{status.st_dev,
                 status.st_ino,
                 static_cast<std::uintmax_t>(status.st_size),
                 static_cast<std::uintmax_t>(status.st_nlink),
                 nanoseconds(status.st_mtim),
                 nanoseconds(status.st_ctim)};
}

std::int32_t SettingsFile::TagOf(const Stamp& file, const Stamp& log) {
    // FNV-1a, the file's half over its number and the time of its last change of any kind, which no program can set:
    // a file put back, moved or copied into it has another, even a copy of the same state with its times kept. The
    // log's half is over its number alone: a log copied, with its file, has another.
    const auto hash = [](std::initializer_list<std::uint64_t> numbers) {
        std::uint64_t hash = 0xcbf29ce484222325U;
        for (std::uint64_t number : numbers) {
            for (int byte = 0; byte < 8; ++byte, number >>= 8) {
                hash = (hash ^ (number & 0xffU)) * 0x100000001b3U;
            }
        }
        return static_cast<std::uint32_t>(hash ^ (hash >> 32));
    };
    const std::uint32_t tag = (hash({file.node, static_cast<std::uint64_t>(file.changed)}) & FileTagBits) |
                              (hash({log.node}) & LogTagBits) | TaggedBit;
    return static_cast<std::int32_t>(tag);
}

std::optional<std::int32_t> SettingsFile::BaseOfLog(const Numbers& written) const {
    const auto file = NumbersWithoutLog();
    if (!file) {
        return written.base;  // Nothing to tell it by: reading the two together is all there is to try.
    }
    if (file->log == written.log && file->base == written.base) {
        return file->log;  // Folded in as far as its first page, or with nothing to fold: the header is the log's own.
    }
    const auto stamp = StampOf();
    const auto log = StampOf("-wal");
    if (file->log != written.base || !stamp || !log) {
        return std::nullopt;  // Begun on another state.
    }
    if (written.log < 0) {
        // The state it began on, and either both where the log left them, or the log moved or copied with the file:
        // only a file put in its place under the log is another one.
        const auto differ = static_cast<std::uint32_t>(TagOf(*stamp, *log) ^ written.log);
        const bool logInPlace = (differ & LogTagBits) == 0;
        const bool fileInPlace = (differ & FileTagBits) == 0;
        return fileInPlace || !logInPlace ? std::optional(file->log) : std::nullopt;
    }
    // A log of before says only the state it began on: the file must not have been written since the log last was.
    return stamp->modified <= log->modified ? std::optional(file->log) : std::nullopt;
}

std::optional<SettingsFile::Numbers> SettingsFile::NumbersWithoutLog() const {
    // Opened as immutable, SQLite reads the file alone and leaves the log beside it out.
    sqlite3* opened = nullptr;
    const std::string name = "file:" + EscapedForUri(ResolvedPath()) + "?immutable=1";
    const int code =
        sqlite3_open_v2(name.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr);
    const std::unique_ptr<sqlite3, Closer> database(opened);
    try {
        if (code != SQLITE_OK) {
            throw DatabaseError(opened);
        }
        return Numbers{Pragma(opened, "PRAGMA user_version"), Pragma(opened, "PRAGMA application_id")};
    } catch (const DatabaseError&) {
        return std::nullopt;
    }
}

bool SettingsFile::IsAsLeft() const {
    return _file && StampOf() == _file;
}

std::string SettingsFile::ResolvedPath() const {
    // SQLite refuses a link anywhere in the path; the data folder itself may well be reached through one.
    std::error_code error;
    const auto folder = std::filesystem::canonical(_path.parent_path(), error);
    return (error ? _path : folder / _path.filename()).string();
}

void SettingsFile::Open(bool onlyToRead, bool create, std::chrono::milliseconds lockWait) {
    sqlite3* database = nullptr;
    std::string name = ResolvedPath();
    int flags = onlyToRead ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    if (onlyToRead) {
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
    sqlite3_busy_timeout(_database.get(), static_cast<int>(lockWait.count()));
    if (onlyToRead) {
        return;
    }
    // A record replaced or moved leaves its pages free as they are, rather than written over with zeros: the log of
    // writes would carry every such page once more, which for a large record costs as much as the record.
    Execute(_database.get(), "PRAGMA secure_delete = FAST");
    // The log is folded into the file when this says so, and at the end: never into a file that is not ours.
    sqlite3_wal_autocheckpoint(_database.get(), 0);
    sqlite3_wal_hook(
        _database.get(),
        [](void* file, sqlite3*, const char*, int pages) {
            static_cast<SettingsFile*>(file)->_logFrames = pages;
            return SQLITE_OK;
        },
        this);
    const auto log = StampOf("-wal");
    if (!log || log->size == 0) {
        _base = Pragma(_database.get(), "PRAGMA user_version");
        _logTag.reset();
        _log = StampOf("-wal");  // Made by the read, in a file of that journal.
        return;
    }
    if (_logTag && log == _log && IsAsLeft()) {
        _log = log;  // This run's own, as its last commit left it: a mode or a name changed meanwhile changes nothing.
        return;
    }
    // A log left by a crash belongs to the file it began on.
    const Numbers written{Pragma(_database.get(), "PRAGMA user_version"),
                          Pragma(_database.get(), "PRAGMA application_id")};
    if (const auto base = BaseOfLog(written)) {
        // The next commit ties the log to the two as they now stand, wherever they were before.
        _base = *base;
        _logTag.reset();
        _log = log;
        return;
    }
    SetAsideForeignLog(fmt::format("{}-wal was written beside another file", _path.string()));
    Open(onlyToRead, create, lockWait);
}

void SettingsFile::Discard() {
    if (_database) {
        sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        _database.reset();
    }
}

void SettingsFile::SetAsideForeignLog(const std::string& why) {
    // Closed without folding it in, and kept: it may well hold what someone wants back.
    Discard();
    const std::string log = _path.string() + "-wal";
    const std::string aside = AsideFileName(log);
    std::error_code error;
    std::filesystem::rename(log, aside, error);
    if (error) {
        throw DatabaseError(SQLITE_CANTOPEN, fmt::format("{}, and cannot be moved aside: {}", why, error.message()));
    }
    Log::Error("{}; it is kept as {} and not applied", why, aside);
}

SettingsFile::Result SettingsFile::Read(std::chrono::milliseconds lockWait, Values& values, Keys& aside) {
    Close();
    _file.reset();
    for (const char* companion : Companions) {
        const std::string name = _path.string() + companion;
        struct stat status{};
        if (lstat(name.c_str(), &status) != 0) {
            if (errno != ENOENT && errno != ENOTDIR) {
                return {Outcome::Unreachable, std::strerror(errno)};
            }
            if (*companion == '\0') {
                _writeAll = true;
                return {};  // Nothing saved yet.
            }
            continue;
        }
        // The last good copy is only ever read, and replaced whole: another name of it, as a backup made of links
        // leaves, changes nothing.
        if (!S_ISREG(status.st_mode) || (status.st_nlink != 1 && !_onlyACopy)) {
            return {Outcome::Damaged, fmt::format("{} is not a plain file of its own", name)};
        }
    }
    // A file that cannot be written, and has no log of writes beside it (or an empty one), holds all it has in
    // itself.
    const auto log = StampOf("-wal");
    const bool noLog = !log || log->size == 0;
    const bool onlyToRead = noLog && faccessat(AT_FDCWD, _path.c_str(), W_OK, AT_EACCESS) != 0;
    try {
        try {
            Open(onlyToRead, false, lockWait);
            ReadDatabase(onlyToRead, values, aside);
        } catch (const DatabaseError& error) {
            // A folder that takes no new file (immutable, or without a free inode) refuses the log beside it, which
            // a file without a log does not need to be read.
            if (onlyToRead || !noLog || !error.CannotOpen() || StampOf("-wal") != log) {
                throw;
            }
            Discard();
            values.clear();
            aside.clear();
            Open(true, false, lockWait);
            ReadDatabase(true, values, aside);
        }
    } catch (const DatabaseError& error) {
        Discard();
        return {error.IsDamage() ? Outcome::Damaged : Outcome::Unreachable, error.what()};
    }
    if (_database && !_onlyACopy) {
        // Left by a crash while a long write made the file afresh; the file read is the one to go on with.
        std::error_code ignored;
        std::filesystem::remove(_path.string() + ".new", ignored);
    }
    return {};
}

void SettingsFile::ReadDatabase(bool onlyToRead, Values& values, Keys& aside) {
    const Statement table =
        Prepare(_database.get(), "SELECT type FROM sqlite_master WHERE name = 'settings' COLLATE NOCASE");
    const bool hasTable = Step(table);
    if (!hasTable && Exists(LastGoodPath())) {
        // Cut short or emptied by another program: a file of ours that held records has a copy beside it.
        throw DatabaseError(SQLITE_NOTADB, "it holds no settings");
    }
    if (hasTable) {
        if (TextOf(table, 0) != "table") {
            throw DatabaseError(SQLITE_NOTADB, "settings is a " + TextOf(table, 0) + ", not a table");
        }
        // Anything else than the two columns, the key the primary one, would refuse our writes or keep duplicates;
        // a trigger would do what another program wants at each of them.
        const Statement columns = Prepare(_database.get(), "SELECT name, pk FROM pragma_table_info('settings')");
        std::vector<std::pair<std::string, int>> layout;
        while (Step(columns)) {
            layout.emplace_back(TextOf(columns, 0), sqlite3_column_int(columns.get(), 1));
        }
        if (layout != std::vector<std::pair<std::string, int>>{{"key", 1}, {"value", 0}}) {
            throw DatabaseError(SQLITE_NOTADB, "the table settings has another layout");
        }
        const Statement triggers =
            Prepare(_database.get(),
                    "SELECT 1 FROM sqlite_master WHERE type = 'trigger' AND tbl_name = 'settings' COLLATE NOCASE");
        if (Step(triggers)) {
            throw DatabaseError(SQLITE_NOTADB, "the table settings has triggers");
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
    }
    sqlite3_busy_timeout(_database.get(), 0);
    _layoutKept = false;
    _file = StampOf();
    _log = StampOf("-wal");
    _writeAll = false;
    if (onlyToRead) {
        _database.reset();  // The first write opens it to write, and fails as it must.
    }
}

SettingsFile::Result SettingsFile::Write(const Values& values, const Keys& changed) {
    const std::optional<Stamp> there = StampOf();
    if (there && (!_file || !there->SameFile(*_file))) {
        // A restored backup, or another program's copy: its records are not ours to add our changes to.
        Close();
        return {Outcome::Replaced, fmt::format("{} is another file than the one this run read", _path.string())};
    }
    if (there && there != _file) {
        // Another name for it, made meanwhile, would be written through too: a file of ours has only the one.
        Close();
        const char* what = there->links != _file->links ? "given another name" : "written";
        return {Outcome::Replaced, fmt::format("{} was {} by another program", _path.string(), what)};
    }
    if (!there) {
        if (_file || _database) {
            Log::Error("{} has gone; it is made again with every record", _path.string());
        }
        // A file made afresh, after the folder was removed for one, gets the whole state and not only changes.
        Close();
        _file.reset();
        _writeAll = true;
        std::error_code ignored;
        std::filesystem::create_directories(_path.parent_path(), ignored);
    } else if (_database && StampOf("-wal") != _log) {
        // What the log held since the file was last brought up to date would be lost at a crash.
        Log::Error("{}-wal has gone; every record is written again", _path.string());
        Close();
        _writeAll = true;
    }
    try {
        if (!_database) {
            Open(false, true, std::chrono::milliseconds(0));
        }
        WriteTransaction(values, _writeAll ? nullptr : &changed);
        _writeAll = false;
        _log = StampOf("-wal");
        FoldLogWhenLong();
    } catch (const DatabaseError& error) {
        // SQLite makes the file at the first write, which may well fail afterwards. Rolled back, and the next try
        // opens the file as it is by then.
        _file = StampOf();
        Close();
        return {Outcome::Unreachable, error.what()};
    }
    _file = StampOf();
    return {};
}

void SettingsFile::WriteTransaction(const Values& values, const Keys* changed) {
    if (BytesOf(values, changed) > MostBytesIntoLog && WriteAsNewFile(values)) {
        return;
    }
    // With a write-ahead log a commit does not wait for the disk, and is still whole or absent after a crash.
    const std::string begin = fmt::format(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS {}",
        TableLayout);
    Execute(_database.get(), begin.c_str());
    _log = StampOf("-wal");  // Made by the change of journal, at the first write to a file of before.
    try {
        if (!_layoutKept && WithoutRowIds(_database.get())) {
            ConvertToRows(values, changed);
        }
        const Statement write = Prepare(_database.get(), "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
        const auto add = [&](const std::string& key, const Value& value) {
            Bind(write, 1, key);
            std::visit([&](const auto& kept) { Bind(write, 2, kept); }, value);
            Step(write);
            sqlite3_reset(write.get());
        };
        if (changed) {
            for (const std::string& key : *changed) {
                add(key, values.at(key));
            }
        } else {
            for (const auto& [key, value] : values) {
                add(key, value);
            }
        }
        // A log's first commit says in the header's application id which state it began on, and in its user
        // version ties it to the file and the log as they stand (nothing of a log is written into the file until it
        // is folded in); so does the first commit after either has changed, as a mode or a copy changes them.
        const std::int32_t tag = TagOf(StampOf().value_or(Stamp{}), StampOf("-wal").value_or(Stamp{}));
        const std::string commit =
            _logTag == tag ? std::string("COMMIT")
                           : fmt::format("PRAGMA user_version = {}; PRAGMA application_id = {}; COMMIT", tag, _base);
        Execute(_database.get(), commit.c_str());
        _logTag = tag;
    } catch (const DatabaseError&) {
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

bool SettingsFile::WriteAsNewFile(const Values& values) {
    const std::string made = _path.string() + ".new";
    std::error_code ignored;
    try {
        // Only a file that holds nothing but the records: what another program keeps in it is not ours to leave out.
        const Statement others =
            Prepare(_database.get(),
                    "SELECT 1 FROM sqlite_master WHERE NOT (type = 'table' AND name = 'settings') AND "
                    "NOT (type = 'index' AND name GLOB 'sqlite_autoindex_settings_*')");
        if (Step(others)) {
            return false;
        }
        NewFile file(made);
        for (const auto& [key, value] : values) {
            file.Add(key, value);
        }
        // Records set aside at the start lie only in the file, and are copied as they are.
        const Statement aside =
            Prepare(_database.get(), fmt::format("SELECT key, value FROM settings WHERE {}", AsideKey).c_str());
        while (Step(aside)) {
            if (!values.contains(TextOf(aside, 0))) {
                file.Add(aside);
            }
        }
        // A state of its own, which no log of writes of before began on.
        file.Commit(fmt::format("PRAGMA user_version = {}; PRAGMA application_id = {}", FreshLogNumber(), _base));
        const auto status = std::filesystem::symlink_status(_path, ignored);
        if (status.permissions() != std::filesystem::perms::unknown) {
            std::filesystem::permissions(made, status.permissions(), ignored);
        }
    } catch (const DatabaseError& error) {
        Log::Warning("Cannot write {} afresh, and writes into it as it is: {}", _path.string(), error.what());
        std::filesystem::remove(made, ignored);
        return false;
    }
    // The log folded into the file first: none of it may be left beside the new one.
    Close();
    std::error_code error;
    if (Exists(_path.string() + "-wal")) {
        error = std::make_error_code(std::errc::device_or_resource_busy);
    } else {
        std::filesystem::rename(made, _path, error);
    }
    if (error) {
        Log::Warning("Cannot put a new {} in its place, and writes into it as it is: {}", _path.string(),
                     error.message());
        std::filesystem::remove(made, ignored);
        Open(false, false, std::chrono::milliseconds(0));
        _log = StampOf("-wal");
        return false;
    }
    SyncFolder();
    Open(false, false, std::chrono::milliseconds(0));
    _layoutKept = false;
    _logFrames = 0;
    return true;
}

void SettingsFile::SyncFolder() const {
    // The new name lasts through a loss of power only once the folder is on the disk.
    const std::filesystem::path parent = _path.parent_path();
    const int folder = open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

void SettingsFile::ConvertToRows(const Values& values, const Keys* changed) {
    // Within the write's own transaction, so that a crash leaves either layout whole. The records that this write
    // replaces are not copied: a placeholder keeps their place, and the write fills it in.
    Execute(_database.get(), "SAVEPOINT rows");
    try {
        Execute(_database.get(), "CREATE TABLE settings_rows (key TEXT PRIMARY KEY, value)");
        const Statement place = Prepare(_database.get(), "INSERT INTO settings_rows (key) VALUES (?)");
        const auto keep = [&](const std::string& key) {
            Bind(place, 1, key);
            Step(place);
            sqlite3_reset(place.get());
        };
        if (changed) {
            std::ranges::for_each(*changed, keep);
        } else {
            std::ranges::for_each(values | std::views::keys, keep);
        }
        Execute(_database.get(),
                "INSERT INTO settings_rows SELECT key, value FROM settings "
                "WHERE key NOT IN (SELECT key FROM settings_rows);"
                "DROP TABLE settings; ALTER TABLE settings_rows RENAME TO settings; RELEASE rows");
    } catch (const DatabaseError& error) {
        // A file that another program gave a table of that name, or a schema that refuses the change, keeps its
        // layout: the write goes on in it.
        if (sqlite3_get_autocommit(_database.get()) != 0 ||
            sqlite3_exec(_database.get(), "ROLLBACK TO rows; RELEASE rows", nullptr, nullptr, nullptr) != SQLITE_OK) {
            throw;
        }
        Log::Warning("Cannot give {} its new layout, and writes it as it is: {}", _path.string(), error.what());
        _layoutKept = true;
    }
}

void SettingsFile::FoldLogWhenLong() {
    if (_logFrames < LogPagesToFold) {
        return;
    }
    int pages = -1;
    int folded = -1;
    if (sqlite3_wal_checkpoint_v2(_database.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, &pages, &folded) == SQLITE_OK &&
        pages == folded) {
        // The file now holds the whole log, and the next one begins on it.
        _base = Pragma(_database.get(), "PRAGMA user_version");
        _logTag.reset();
        _logFrames = 0;
    }
    _log = StampOf("-wal");
}

void SettingsFile::Close() {
    if (!_database) {
        return;
    }
    const std::string log = _path.string() + "-wal";
    if (!IsAsLeft()) {
        // Replaced, written into by another program, or gone: our log of writes would be folded into that file now,
        // or taken for its own at the next start. A file given another name is still the one the log was written on,
        // and the two are set aside together at the next start.
        Discard();
        const auto there = StampOf();
        const bool named = there && _file && there->SameFile(*_file) && there->size == _file->size &&
                           there->modified == _file->modified;
        if (!named && _log && StampOf("-wal") == _log) {
            std::error_code ignored;
            std::filesystem::remove(log, ignored);
        }
        return;
    }
    if (const auto there = StampOf("-wal"); there && (!_log || !there->SameFile(*_log))) {
        // SQLite removes the log by its name once it is folded in, and this one is not ours.
        const std::string aside = AsideFileName(log);
        std::error_code error;
        std::filesystem::rename(log, aside, error);
        if (error) {
            sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        }
    }
    _database.reset();
    _file = StampOf();
}

SettingsFile::Result SettingsFile::MoveAside(std::string& aside) {
    Close();
    std::error_code error;
    // A name that none of the files beside holds either: an older damaged file's log is not written over.
    aside = AsideName(_path.string(), [](const std::string& name) {
        return std::ranges::any_of(Companions, [&](const char* companion) { return Exists(name + companion); });
    });
    for (const char* companion : Companions) {
        const std::string from = _path.string() + companion;
        if (!Exists(from)) {
            continue;
        }
        std::filesystem::rename(from, aside + companion, error);
        if (error) {
            return {Outcome::Unreachable,
                    fmt::format("Cannot move {} aside, and keeps it as it is: {}", from, error.message())};
        }
    }
    _file.reset();
    return {};
}

void SettingsFile::KeepLastGood(const Values& values) const {
    const std::string copy = LastGoodPath();
    if (!_lastGood) {
        // A start after a quit finds the copy that the quit kept: it is not written again, unless it holds records
        // set aside, as copies of before did.
        SettingsFile kept = LastGoodOf(_path);
        Values before;
        Keys aside;
        const bool read = kept.Read(std::chrono::milliseconds(0), before, aside).outcome == Outcome::Done;
        _lastGood = read && aside.empty() ? HashOf(before) : std::size_t{0};
    }
    const std::size_t hash = HashOf(values);
    const bool nothingToKeep = std::ranges::all_of(values | std::views::keys, IsAsideKey);
    if (nothingToKeep || (hash == _lastGood && Exists(copy))) {
        return;  // Nothing to keep, or kept already.
    }
    // Written beside it and put in its place whole, so that a crash meanwhile leaves the copy before.
    const std::string made = copy + ".new";
    std::error_code ignored;
    try {
        NewFile file(made);
        for (const auto& [key, value] : values) {
            if (!IsAsideKey(key)) {
                file.Add(key, value);  // What could not be taken whole is not worth a copy.
            }
        }
        file.Commit();
    } catch (const DatabaseError& error) {
        Log::Warning("Cannot keep a copy of {}: {}", _path.string(), error.what());
        std::filesystem::remove(made, ignored);
        return;
    }
    std::error_code error;
    std::filesystem::rename(made, copy, error);
    if (error) {
        Log::Warning("Cannot keep a copy of {}: {}", _path.string(), error.message());
        std::filesystem::remove(made, ignored);
        return;
    }
    _lastGood = hash;
}

bool SettingsFile::ReadLastGood(Values& values) const {
    SettingsFile copy = LastGoodOf(_path);
    Keys aside;
    return Exists(copy.Path().string()) &&
           copy.Read(std::chrono::milliseconds(0), values, aside).outcome == Outcome::Done;
}

bool SettingsFile::RestoreLastGood() {
    SettingsFile copy = LastGoodOf(_path);
    if (Values values; !ReadLastGood(values)) {
        return false;
    }
    const std::string made = _path.string() + ".restoring";
    std::error_code error;
    std::filesystem::remove(made, error);
    std::filesystem::copy_file(copy.Path(), made, error);
    if (!error) {
        std::filesystem::rename(made, _path, error);
    }
    if (error) {
        Log::Error("Cannot put the last good copy of {} in its place: {}", _path.string(), error.message());
        std::filesystem::remove(made, error);
        return false;
    }
    return true;
}

std::string SettingsFile::ReadAside(std::string_view key, std::string_view fallback) const {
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
        Log::Error("Cannot read the record {} from {}: {}", key, _path.string(), error.what());
    }
    return std::string(fallback);
}

}  // namespace Engine
