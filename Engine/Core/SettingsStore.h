#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/SettingsFile.h"

namespace Engine {

/// Named strings and integers that survive restarts. Reads and writes go to memory; the application commits each
/// frame's changes as one transaction. Trouble with the file is logged and never stops the game. The database keeps
/// its lock while it is open, and no shared-memory file beside it: no other program reads it meanwhile.
class SettingsStore {
public:
    /// What a commit does, and what the player hears of it. These are all the states and all their moves; each has
    /// reasons of its own, below.
    enum class State {
        /// Writes every change as one transaction; tells nothing. A write that fails: `Failing`, `FailedOnce`. The
        /// file there another one than was read, or written into by another program: `HeldBack`, `Stopped`. The file
        /// gone, or its log of writes: every record is written again.
        Saving,
        /// Keeps every change pending and tries all of them again at each commit. `FailedOnce`: the failure is
        /// logged, and a second one in a row tells the player and moves to `FailedAgain`, which tells nothing more. A
        /// write that succeeds: `Saving`.
        Failing,
        /// Writes nothing for the rest of the run, and the file is read at the next start. `NoFolder`: there is no
        /// data folder. `Unread`: the start found the file sound but could not read it (a lock, a folder without
        /// access), or could not move a damaged one aside; the records then begin as the last good copy holds them, or
        /// empty without one, and writing them would replace the player's progress. Each commit tries to read it again,
        /// logging nothing more, and once it can:
        /// `ReadLate`, which holds what the file holds. These three tell the player at the start through whoever
        /// asks `Saves()`. `Stopped`: entered during play (the file another, another copy of the game on the folder),
        /// which tells the player once.
        HeldBack,
    };

    /// How long a start waits for another program to let go of the database.
    static constexpr std::chrono::milliseconds LockWait{3000};

    /// A file that cannot be read as our database (damaged, of another layout, or not a plain file at all) is moved
    /// aside, and the store starts from the last good copy that it kept of the records (at the first save of a run,
    /// and at its end), or empty without one. An
    /// empty `file` saves nothing, and starts `HeldBack`.
    explicit SettingsStore(std::filesystem::path file, std::chrono::milliseconds lockWait = LockWait);
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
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

    /// The text kept in memory under `key`, without a copy, or null for a missing key, a number, and a record set
    /// aside. It lasts until the record is next set or moved.
    const std::string* FindString(std::string_view key) const;

    /// Gives the value of `from` to `to`, however long, without copying it, and leaves `from` an empty text.
    void MoveValue(std::string_view from, std::string_view to);

    /// Answers whether every change is now on the disk: false while `Failing` (the changes stay pending) and
    /// whenever it is `HeldBack`.
    bool Commit();

    /// Stops writing for the rest of the run, as when the file is another one than it opened; `why` is logged.
    void HoldBack(std::string_view why);

    State CurrentState() const { return _state; }
    /// False after a start that could not read the file.
    bool Saves() const;

    /// Called, with the state it has come to, once each time that what the player wins stops being kept after the
    /// start: the game tells them. A time that came before there was anyone to call is told at once.
    void OnProgressNotKept(std::function<void(State)> tell);

private:
    /// Why the store is in its state; see each state for its reasons.
    enum class Reason { None, FailedOnce, FailedAgain, NoFolder, Unread, ReadLate, Stopped };

    using Value = SettingsFile::Value;
    using Values = SettingsFile::Values;
    using Keys = SettingsFile::Keys;

    void Set(std::string_view key, Value value);
    void Enter(State state, Reason reason);
    /// True when the file was read, or moved aside as unreadable; the values are replaced only then.
    bool TryLoad(std::chrono::milliseconds lockWait);
    bool CommitHeldBack();
    void Tell();

    std::optional<SettingsFile> _file;  ///< None without a data folder.
    Values _values;
    Keys _changed;
    Keys _aside;  ///< Records set aside, which stay in the file until asked for.
    State _state = State::Saving;
    Reason _reason = Reason::None;
    std::function<void(State)> _tell;
    std::optional<State> _untold;  ///< Where saving stopped before there was anyone to tell.
    /// Whether this run has kept a last good copy: at its first save, once the game has set aside at its start what
    /// it cannot take whole, and again at the end.
    bool _copyKept = false;
};

}  // namespace Engine
