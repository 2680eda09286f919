/*
 * Keeps named values in memory and saves their changes to a settings file. The constructor loads
 * the file through `TryLoad`, setters note the keys they touch in `_changed`, and `Commit` hands
 * values and keys to the file together. The state and reason, set as a pair by `Enter`, decide
 * whether a commit writes, retries everything pending or writes nothing. Once held back, the store
 * stays so. Code that uses `_file` must first rule out the case without a folder, where it is
 * empty.
 */
#include "Engine/Core/SettingsStore.h"

#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

namespace Engine {

SettingsStore::SettingsStore(std::filesystem::path file, std::chrono::milliseconds lockWait) {
    if (file.empty()) {
        Log::Error("There is no data folder; this run saves nothing");
        Enter(State::HeldBack, Reason::NoFolder);
        return;
    }
    _file.emplace(std::move(file));
    // `TryLoad` has to run before `Enter` sets `Unread`, since it logs its trouble only while the
    // reason is something else.
    if (!TryLoad(lockWait)) {
        Enter(State::HeldBack, Reason::Unread);
        // The player sees the progress they had, as the last good copy kept it, until the file can be read.
        if (Values kept; _file->ReadLastGood(kept)) {
            Log::Info("Showing the last good copy of {} meanwhile", _file->Path().string());
            _values = std::move(kept);
        }
    }
}

SettingsStore::~SettingsStore() {
    // With no listener, `Tell` only records the state, so the last commit cannot call into the
    // game while the store is being destroyed.
    _tell = nullptr;
    if (Commit() && _state == State::Saving) {  // One more try at the end.
        _file->KeepLastGood(_values);
    }
}

SettingsStore& SettingsStore::Current() {
    return Application::Current().Settings();
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    if (_aside.contains(key)) {
        return _file->ReadAside(key, fallback);
    }
    const std::string* text = FindString(key);
    return text ? *text : std::string(fallback);
}

const std::string* SettingsStore::FindString(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<std::string>(&found->second);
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
    // A new value takes the place of a record set aside; if the key stayed in `_aside`,
    // `GetString` would go on reading the old text from the file.
    if (const auto aside = _aside.find(key); aside != _aside.end()) {
        _aside.erase(aside);
    }
    _values.insert_or_assign(std::string(key), std::move(value));
    _changed.emplace(key);
}

// Renames the map node, so a long text changes key without a copy. If `from` holds 5 and `to`
// holds "old", `to` ends with 5, `from` with an empty text, and both keys are pending.
void SettingsStore::MoveValue(std::string_view from, std::string_view to) {
    const auto found = _values.find(from);
    // A missing key has no node to rename, and a record set aside is read from the file, so both
    // go through `GetString`; a missing key gives `to` an empty text.
    if (found == _values.end() || _aside.contains(from)) {
        Set(to, GetString(from));
        Set(from, std::string());
        return;
    }
    auto moved = _values.extract(found);
    moved.key() = std::string(to);
    // Inserting a node does nothing when its key is taken, so the old record under `to` has to go
    // first.
    _values.erase(moved.key());
    _aside.erase(moved.key());
    _changed.insert(moved.key());
    _values.insert(std::move(moved));
    Set(from, std::string());
}

bool SettingsStore::Saves() const {
    // `Failing` and `Stopped` still answer true: they arise after the start, where `Tell` does the
    // reporting.
    return _reason != Reason::NoFolder && _reason != Reason::Unread && _reason != Reason::ReadLate;
}

void SettingsStore::Enter(State state, Reason reason) {
    _state = state;
    _reason = reason;
}

bool SettingsStore::Commit() {
    if (_state == State::HeldBack) {
        return CommitHeldBack();
    }
    if (_changed.empty()) {
        return true;
    }
    const SettingsFile::Result written = _file->Write(_values, _changed);
    switch (written.outcome) {
        case SettingsFile::Outcome::Done:
            if (_state == State::Failing) {
                Log::Info("{} saves again, with every change made meanwhile", _file->Path().string());
            }
            Enter(State::Saving, Reason::None);
            _changed.clear();
            if (!std::exchange(_copyKept, true)) {
                _file->KeepLastGood(_values);
            }
            return true;
        case SettingsFile::Outcome::Replaced:
            HoldBack(written.why);
            return false;
        case SettingsFile::Outcome::Unreachable:
        case SettingsFile::Outcome::Damaged:
            break;
    }
    // Failures in a row go to `FailedOnce`, which is only logged, then to `FailedAgain`, which
    // tells the player. A third matches neither branch and passes silently; a success in between
    // starts the count again.
    if (_state == State::Saving) {
        Log::Error("Cannot save to {}, and will try again: {}", _file->Path().string(), written.why);
        Enter(State::Failing, Reason::FailedOnce);
    } else if (_reason == Reason::FailedOnce) {
        Enter(State::Failing, Reason::FailedAgain);
        Tell();
    }
    return false;
}

bool SettingsStore::CommitHeldBack() {
    // What the game did meanwhile may have begun from empty records, so the file's records win.
    _changed.clear();
    // The reason is checked first because it also keeps `TryLoad` from using `_file` when there is
    // no folder. After `ReadLate` the check fails, so the file is not read again.
    if (_reason == Reason::Unread && TryLoad(std::chrono::milliseconds(0))) {
        Enter(State::HeldBack, Reason::ReadLate);
        _file->Close();
        Log::Error("{} can be read again; its records are kept as they are, and this run saves nothing",
                   _file->Path().string());
    }
    return false;
}

void SettingsStore::HoldBack(std::string_view why) {
    if (_state == State::HeldBack) {
        return;
    }
    Log::Error("{}; it is kept as it is, and this run saves nothing more", why);
    Enter(State::HeldBack, Reason::Stopped);
    _changed.clear();
    _file->Close();
    Tell();
}

void SettingsStore::Tell() {
    if (_tell) {
        _tell(_state);
    } else {
        _untold = _state;
    }
}

void SettingsStore::OnProgressNotKept(std::function<void(State)> tell) {
    _tell = std::move(tell);
    // `_untold` is cleared in either case. If saving failed twice and recovered before anyone
    // listened, nothing is told; otherwise the listener gets the present state, not the remembered
    // one.
    if (std::exchange(_untold, std::nullopt) && _state != State::Saving) {
        Tell();
    }
}

bool SettingsStore::TryLoad(std::chrono::milliseconds lockWait) {
    // The trouble is logged at the first try; the tries after it, every few seconds, say nothing more.
    const bool first = _reason != Reason::Unread;
    const std::string name = _file->Path().string();
    // Reading goes into locals, so a failed try leaves the values on show untouched.
    Values values;
    Keys aside;
    SettingsFile::Result read = _file->Read(lockWait, values, aside);
    if (read.outcome == SettingsFile::Outcome::Damaged) {
        if (first) {
            Log::Error("Cannot read {}: {}", name, read.why);
        }
        std::string asideName;
        const SettingsFile::Result moved = _file->MoveAside(asideName);
        if (moved.outcome != SettingsFile::Outcome::Done) {
            if (first) {
                Log::Error("{}", moved.why);
            }
            return false;
        }
        values.clear();
        aside.clear();
        if (_file->RestoreLastGood()) {
            Log::Error("The unreadable settings are kept as {}; starting from the last good copy", asideName);
            read = _file->Read(lockWait, values, aside);
        } else {
            Log::Error("Starting afresh; the unreadable settings are kept as {}", asideName);
            read = {};
        }
    }
    // This also catches a restored copy that fails to read, which is not moved aside in its turn.
    if (read.outcome != SettingsFile::Outcome::Done) {
        if (first) {
            Log::Error("Cannot read {}, and keeps it as it is until it can: {}", name, read.why);
        }
        return false;
    }
    _values = std::move(values);
    _aside = std::move(aside);
    return true;
}

}  // namespace Engine
