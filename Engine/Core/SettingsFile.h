#pragma once

#include <chrono>
#include <cstddef>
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

/// The database that keeps the settings on the disk, and the files that SQLite keeps beside it: a table `settings`
/// (`key`, `value`, the key its primary one) with a write-ahead log, locked while it is open. Each try answers what it
/// came to, and leaves what to do about it to the caller.
///
/// The file is written only while it is the one that this run read or made, as the run last left it: one that
/// another program put in its place, or wrote into, gets nothing of this run, not even the log of writes at the end.
/// Each log of writes says in the database's header which state it began on, and ties itself to the file and the log
/// as they stand, so a log beside a file that is not the one it was written on (a backup put back after a crash, even
/// a copy of the same state with its times kept) is never applied to it, while the two copied together still are.
class SettingsFile {
public:
    using Value = std::variant<std::string, int>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    enum class Outcome {
        Done,         ///< Read, or written whole.
        Unreachable,  ///< Not to be read or written now (a lock, the access, the disk), and may be later.
        Damaged,      ///< No database of ours: damaged, of another layout, or not a plain file of its own.
        Replaced,     ///< Another file lies there than the one read or made, or another program wrote into it.
    };

    struct Result {
        Outcome outcome = Outcome::Done;
        std::string why;  ///< What went wrong, for the log; empty when done.
    };

    explicit SettingsFile(std::filesystem::path path);
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;
    ~SettingsFile();

    const std::filesystem::path& Path() const { return _path; }

    /// Every record but those set aside (keys that end in ".bad" or ".bad-N"), whose keys go to `aside`. A file that
    /// is not there reads as empty. Waits up to `lockWait` for another program's lock.
    Result Read(std::chrono::milliseconds lockWait, Values& values, Keys& aside);

    /// Writes the records named in `changed` as one transaction; every record when the file is made again, or when
    /// the log of writes that held the last ones has gone. A write longer than the log holds before it is folded in
    /// makes the file afresh beside it, with every record, and puts that in its place whole.
    Result Write(const Values& values, const Keys& changed);

    /// Moves the file and those beside it to the first free ".bad-N" name, whose name `aside` then holds.
    Result MoveAside(std::string& aside);

    /// Keeps the records as the last good copy beside the file, in a file of its own that is replaced whole. Records
    /// set aside are left out of it.
    void KeepLastGood(const Values& values) const;

    /// The records of the last good copy. False when there is none to read.
    bool ReadLastGood(Values& values) const;

    /// Puts the last good copy in the place of a file that was moved aside. False when there is none to read.
    bool RestoreLastGood();

    /// The value of a record set aside, read from the disk when asked for.
    std::string ReadAside(std::string_view key, std::string_view fallback) const;

    /// Lets go of the database, folding its log of writes into the file only if the file is still ours.
    void Close();

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    SettingsFile(std::filesystem::path path, bool onlyACopy);
    /// The last good copy beside the file `path`, to read.
    static SettingsFile LastGoodOf(const std::filesystem::path& path);

    /// What a file is, as far as telling it from another goes.
    struct Stamp {
        std::uintmax_t device = 0;  ///< The number of the file system it lies on.
        std::uintmax_t node = 0;    ///< Its number within that file system.
        std::uintmax_t size = 0;    ///< In bytes.
        std::uintmax_t links = 0;   ///< The names it has.
        std::int64_t modified = 0;  ///< The time of the last change to its bytes, in nanoseconds.
        std::int64_t changed = 0;   ///< The time of its last change of any kind, its mode and names too, likewise.
        bool SameFile(const Stamp& other) const { return device == other.device && node == other.node; }
        /// The same file, as this run left it: a change of its mode alone writes nothing into it.
        bool operator==(const Stamp& other) const {
            return SameFile(other) && size == other.size && links == other.links && modified == other.modified;
        }
    };

    /// What the database's header says of the logs of writes: the user version and the application id.
    struct Numbers {
        std::int32_t log = 0;   ///< The tag of the last log folded into the file: the number of the state it holds.
        std::int32_t base = 0;  ///< The number of the state that log began on.
    };

    /// A log's tag: the top bit set, which the random numbers that logs of before took instead never have, then a half
    /// for the log and one for the file.
    static constexpr std::uint32_t TaggedBit = 0x80000000U;
    static constexpr std::uint32_t LogTagBits = 0x7fff0000U;
    static constexpr std::uint32_t FileTagBits = 0x0000ffffU;
    static std::int32_t TagOf(const Stamp& file, const Stamp& log);
    /// The state to go on from when the log of writes beside the file, whose header read with it says `written`,
    /// belongs to it; none when it was written on another file.
    std::optional<std::int32_t> BaseOfLog(const Numbers& written) const;

    std::optional<Stamp> StampOf(std::string_view companion = "") const;
    /// None when the file cannot be read alone.
    std::optional<Numbers> NumbersWithoutLog() const;
    void ReadDatabase(bool onlyToRead, Values& values, Keys& aside);
    void Open(bool onlyToRead, bool create, std::chrono::milliseconds lockWait);
    /// Closes the database without folding its log of writes into the file.
    void Discard();
    void SetAsideForeignLog(const std::string& why);
    void WriteTransaction(const Values& values, const Keys* changed);
    /// Writes every record into a new file beside this one, which then takes its place. False, with the file as it
    /// was and open, when that cannot be done, or when the file holds more than the records.
    bool WriteAsNewFile(const Values& values);
    void SyncFolder() const;
    /// Gives a table of the layout of before the current one, keeping every record; the write then fills in the
    /// records of `changed` (every one of `values` without it).
    void ConvertToRows(const Values& values, const Keys* changed);
    void FoldLogWhenLong();
    bool IsAsLeft() const;
    std::string ResolvedPath() const;
    std::string LastGoodPath() const { return _path.string() + ".last-good"; }

    std::filesystem::path _path;
    std::unique_ptr<sqlite3, Closer> _database;
    std::optional<Stamp> _file;  ///< The file as this run last left it, once it has read or made one.
    std::optional<Stamp> _log;   ///< The log of writes beside it, as this run last made or wrote it.
    std::int32_t _base = 0;      ///< The state that the log of writes began on: what the file holds without it.
    std::optional<std::int32_t> _logTag;           ///< The log's tag, as this run's last commit gave it.
    mutable std::optional<std::size_t> _lastGood;  ///< The hash of the records in the last good copy, once known.
    bool _onlyACopy = false;                       ///< The last good copy, which may have other names too.
    bool _writeAll = false;    ///< The file was made again, or lost the log: the next write takes every record.
    bool _layoutKept = false;  ///< The file read refused the new layout: it is not tried again at each write.
    int _logFrames = 0;        ///< Pages in the log of writes, since it was last folded into the file.
};

}  // namespace Engine
