/*
 * Puts SettingsStore through trouble with its database file and checks what is left of the
 * player's progress. A test typically saves a known state, then locks, fills up, freezes, swaps or
 * damages the file, and reads the result through a new store or a restarted game.
 * ForeignConnection acts as another program through plain SQLite, and CrashAfter ends a child
 * process without closing its store, which leaves the "-wal" log of writes behind. Closing a store
 * folds that log into the file, so whether Quit() comes before or after a step decides which files
 * the step finds.
 */
#include <fcntl.h>
#include <linux/capability.h>
#include <malloc.h>
#include <pwd.h>
#include <sanitizer/allocator_interface.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <thread>

#include "Engine/Core/CappedFile.h"
#include "Engine/Core/DataFolder.h"
#include "Engine/Core/SettingsStore.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/MountPoint.h"
#include "Tests/Support/TemporaryFolder.h"

using namespace Engine;
using testing::Contains;
using testing::HasSubstr;

namespace {

/// Another program's connection to the database.
class ForeignConnection {
public:
    // Creates a missing file but not a missing folder. SQLite opens lazily, so a file that is no
    // database goes unnoticed until the first statement.
    explicit ForeignConnection(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &_database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(_database));
        }
    }
    ForeignConnection(const ForeignConnection&) = delete;
    ~ForeignConnection() { sqlite3_close(_database); }

    // Takes several statements separated by semicolons and stops at the first that fails; those
    // before it stay done unless a transaction encloses them.
    void Run(const char* sql) {
        if (sqlite3_exec(_database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(_database));
        }
    }

    /// Until the connection closes, nobody else can read the database.
    void HoldTheLock() { Run("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE"); }

    /// The number of rows that the query answers.
    int Rows(const char* sql) {
        int rows = 0;
        // The callback runs once per row and has to answer 0, since any other answer makes SQLite
        // stop with SQLITE_ABORT. The comma expression counts first and then yields that 0.
        if (sqlite3_exec(
                _database, sql, [](void* count, int, char**, char**) { return ++*static_cast<int*>(count), 0; }, &rows,
                nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(_database));
        }
        return rows;
    }

    /// A way of ordering text that only this connection knows.
    void AddCollation(const char* name) {
        // A collation belongs to the connection; the file stores nothing but its name. A
        // connection that has not registered the name gets an error as soon as a statement needs
        // it.
        sqlite3_create_collation(_database, name, SQLITE_UTF8, nullptr,
                                 [](void*, int length, const void* left, int otherLength, const void* right) {
                                     // SQLite hands over lengths and promises no closing zero,
                                     // hence the views with a length.
                                     return std::string_view(static_cast<const char*>(left), length)
                                         .compare(std::string_view(static_cast<const char*>(right), otherLength));
                                 });
    }

private:
    sqlite3* _database = nullptr;
};

/// Fills the file system of the folder to the last byte.
void FillUp(const std::filesystem::path& file) {
    std::ofstream filler(file, std::ios::binary);
    const std::string block(4096, 'x');
    // Without the flush a block could rest in the stream's buffer and pass for written. The first
    // block that is refused puts the stream into its error state, which ends the loop.
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
}

class SavingTroubleTest : public EngineTest {
protected:
    /// A store that saved 40 coins and two won levels, and has been closed.
    static void SaveProgress(const std::filesystem::path& file) {
        // The store is local, so it is closed on return and leaves a complete file. It also makes
        // a missing folder on the way, which the tests that use "trouble" rely on. A failed ASSERT
        // leaves this function, not the test that called it.
        SettingsStore store(file);
        store.SetString("store_manager", R"({"balances":{"coin":40}})");
        store.SetString("level_manager_data", R"({"won":2})");
        ASSERT_TRUE(store.Commit());
    }

    /// What the game writes when it starts from nothing.
    static void PlayAFreshStart(SettingsStore& store) {
        // Both values differ from those of SaveProgress, 20 coins against 40 and no win against
        // two, so a fresh start written over the save shows in either key.
        store.SetString("store_manager", R"({"balances":{"coin":20}})");
        store.SetString("level_manager_data", R"({"won":0})");
    }

    /// A win saved once the file is no longer the one the run read: saving is held back, and the player told once.
    void ExpectTheNextWinHeldBack(const int& told) {
        // The caller must have registered the callback that counts `told` before this runs; the
        // reference lets the count be read after the steps here. Advance(5) gives a second notice
        // the time to come, which would make the count 2.
        SettingsStore::Current().SetString("building_manager_data", R"({"usedHammer":4})");
        Step();
        EXPECT_EQ(SettingsStore::Current().CurrentState(), SettingsStore::State::HeldBack);
        Advance(5);
        EXPECT_EQ(told, 1);
    }

    void ExpectTheProgressKept(const std::filesystem::path& file) {
        // Reads what the file holds through another store, as the values that the running store
        // has in memory prove nothing about the disk.
        const auto store = SavedNow(file);
        EXPECT_EQ(store->GetString("store_manager"), R"({"balances":{"coin":40}})");
        EXPECT_EQ(store->GetString("level_manager_data"), R"({"won":2})");
    }
};

TEST_F(SavingTroubleTest, ALockHeldForAMomentIsWaitedOut) {
    const auto file = DataPath() / "trouble" / "settings.db";
    SaveProgress(file);
    // Held by pointer so that the thread can close the connection, which is what releases the
    // lock.
    auto other = std::make_unique<ForeignConnection>(file);
    other->HoldTheLock();
    std::thread letGo([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.reset();
    });
    // The constructor waits here while the lock is held, some 300 ms, so the store's default wait
    // has to be longer than that.
    const SettingsStore store(file);
    // The thread uses `other`, so it has to end before that goes out of scope.
    letGo.join();
    EXPECT_TRUE(store.Saves());
    EXPECT_EQ(store.GetString("store_manager"), R"({"balances":{"coin":40}})");
}

TEST_F(SavingTroubleTest, AStartThatFindsTheDatabaseLockedNeverWritesOverIt) {
    const auto file = DataPath() / "trouble" / "settings.db";
    SaveProgress(file);
    auto other = std::make_unique<ForeignConnection>(file);
    other->HoldTheLock();
    // Waits 50 ms for a lock that is held until other.reset(), so this opening is bound to fail.
    SettingsStore store(file, std::chrono::milliseconds(50));
    EXPECT_FALSE(store.Saves());
    EXPECT_EQ(store.GetString("store_manager"), R"({"balances":{"coin":40}})") << "the last good copy, meanwhile";
    PlayAFreshStart(store);
    EXPECT_FALSE(store.Commit());

    store.SetInt("hearts", 5);
    EXPECT_FALSE(store.Commit());
    EXPECT_EQ(store.GetInt("hearts"), 5) << "a try that cannot read the file clears nothing";

    other.reset();
    // With the lock gone, this commit gets to read the file. The 40 coins found there replace the
    // 20 of the fresh start in memory.
    EXPECT_FALSE(store.Commit()) << "it has read the file, and written nothing";
    EXPECT_EQ(store.GetString("store_manager"), R"({"balances":{"coin":40}})") << "what the file holds wins";
    // The same fresh values once more, now that the file has been read: the store still refuses
    // them, so the refusal does not end with the lock.
    PlayAFreshStart(store);
    EXPECT_FALSE(store.Commit());
    EXPECT_FALSE(store.Saves());
    EXPECT_EQ(store.CurrentState(), SettingsStore::State::HeldBack);
    ExpectTheProgressKept(file);
}

TEST_F(SavingTroubleTest, AStartOnAFullDiskReadsTheSaveAndWritesWhatIsPendingOnceThereIsRoom) {
    MountPoint disk(DataPath() / "small disk");
    // A file system of 512 KiB can be filled up without touching the disk that holds the data
    // folder.
    MOUNT_OR_SKIP(disk.Mount("tmpfs", "tmpfs", 0, "size=512k"));
    const auto file = disk.Path() / "settings.db";
    SaveProgress(file);
    // Filled after the save was made, so there is a whole file to read and no room to write.
    FillUp(disk.Path() / "filler");

    SettingsStore store(file);
    EXPECT_TRUE(store.Saves());
    EXPECT_EQ(store.GetString("store_manager"), R"({"balances":{"coin":40}})");
    // There is no room for another 64 KiB, so the commit fails and the record stays pending.
    // Removing the filler is all that happens before the commit that succeeds.
    store.SetString("village", std::string(64 << 10, 'v'));
    EXPECT_FALSE(store.Commit());
    EXPECT_EQ(store.CurrentState(), SettingsStore::State::Failing);
    std::filesystem::remove(disk.Path() / "filler");
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(SavedNow(file)->GetString("village").size(), std::size_t{64 << 10});
    ExpectTheProgressKept(file);
}

TEST_F(SavingTroubleTest, AGameStartedOnAReadOnlyFolderReadsTheSaveAndWritesItsWinsOnceTheFolderOpens) {
    SaveProgress(DataPath() / "settings.db");
    // Closes the store first, so the read-only folder holds one complete file with no log beside
    // it. The next test covers the other case.
    Quit();
    MountPoint folder(DataPath());
    MOUNT_OR_SKIP(folder.MakeReadOnly());
    Restart();
    // Saves() is already true although nothing can be written: the save was read whole, and the
    // state turns to Failing after a write has been refused.
    EXPECT_TRUE(SettingsStore::Current().Saves());
    EXPECT_EQ(SettingsStore::Current().GetString("store_manager"), R"({"balances":{"coin":40}})");
    SettingsStore::Current().SetString("level_manager_data", R"({"won":3})");
    Advance(3);
    EXPECT_EQ(SettingsStore::Current().CurrentState(), SettingsStore::State::Failing);

    // The same path leads to the writable folder again, and a later try of the same run writes the
    // pending win.
    folder.Unmount();
    Advance(3);
    EXPECT_EQ(SettingsStore::Current().CurrentState(), SettingsStore::State::Saving);
    Restart();
    EXPECT_EQ(SettingsStore::Current().GetString("store_manager"), R"({"balances":{"coin":40}})");
    EXPECT_EQ(SettingsStore::Current().GetString("level_manager_data"), R"({"won":3})");
}

TEST_F(SavingTroubleTest, AGameStartedOnAReadOnlyFolderWithALogOfWritesLeftBesideTheSaveNeverWritesOverIt) {
    SettingsStore::Current().SetString("store_manager", R"({"balances":{"coin":40}})");
    SettingsStore::Current().SetString("level_manager_data", R"({"won":2})");
    Step();
    TemporaryFolder killed;  // The files as a kill now leaves them.
    // Copied while the game still runs, since its end folds the log into the file and removes it.
    for (const char* name : {"settings.db", "settings.db-wal"}) {
        std::filesystem::copy_file(DataPath() / name, killed.Path() / name);
    }
    Quit();
    // Puts the pair back as it was during play: the database file, and the log with writes that
    // the file itself may not have yet.
    for (const char* name : {"settings.db", "settings.db-wal"}) {
        std::filesystem::copy_file(killed.Path() / name, DataPath() / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    MountPoint folder(DataPath());
    MOUNT_OR_SKIP(folder.MakeReadOnly());
    Restart();
    EXPECT_FALSE(SettingsStore::Current().Saves()) << "the log cannot be read without writing beside it";
    PlayAFreshStart(SettingsStore::Current());
    Advance(3);
    EXPECT_NE(SettingsStore::Current().CurrentState(), SettingsStore::State::Saving);
    folder.Unmount();
    // Once the folder can be written to, the log can be read as well. The 20 coins of the fresh
    // start must not follow it into the file.
    Advance(3);
    Restart();
    ExpectTheProgressKept(DataPath() / "settings.db");
}

TEST_F(SavingTroubleTest, ADataFolderRemovedDuringTheRunIsMadeAgainWithTheWholeState) {
    SettingsStore::Current().SetString("store_manager", R"({"balances":{"coin":40}})");
    Step();
    std::filesystem::remove_all(DataPath());
    // This key alone changes after the removal, yet the check below also wants the 40 coins, so
    // the new file has to get the whole state and not just the latest change.
    SettingsStore::Current().SetString("level_manager_data", R"({"won":2})");
    Step();
    ExpectTheProgressKept(DataPath() / "settings.db");
}

TEST_F(SavingTroubleTest, ASaveSwappedForAnotherDuringPlayIsNeitherWrittenIntoNorWrittenOver) {
    SettingsStore::Current().SetString("store_manager", R"({"balances":{"coin":40}})");
    SettingsStore::Current().SetString("level_manager_data", R"({"won":2})");
    Step();
    TemporaryFolder elsewhere;
    SaveProgress(elsewhere.Path() / "backup.db");
    {
        // Gives the backup 10 coins, so that its value can be told from the 40 of the run.
        SettingsStore backup(elsewhere.Path() / "backup.db");
        backup.SetString("store_manager", R"({"balances":{"coin":10}})");
        ASSERT_TRUE(backup.Commit());
    }
    // The rename puts a different file under the name, while a connection opened earlier still
    // leads to the old one.
    std::filesystem::rename(elsewhere.Path() / "backup.db", DataPath() / "settings.db");

    // One key that the backup lacks and one that it holds with another value, so that either kind
    // of mixing would show after the restart.
    SettingsStore::Current().SetString("building_manager_data", R"({"usedHammer":4})");
    SettingsStore::Current().SetString("store_manager", R"({"balances":{"coin":40,"hammer":0}})");
    Step();
    EXPECT_EQ(SettingsStore::Current().CurrentState(), SettingsStore::State::HeldBack);
    EXPECT_THAT(Logged(LogLevel::Error), Contains(HasSubstr("another file than the one this run read")));
    Advance(3);
    Restart();
    EXPECT_EQ(SettingsStore::Current().GetString("store_manager"), R"({"balances":{"coin":10}})") << "the backup's";
    EXPECT_EQ(SettingsStore::Current().GetString("building_manager_data"), "") << "nothing of ours mixed in";
    EXPECT_TRUE(SettingsStore::Current().Saves());
}

TEST_F(SavingTroubleTest, TheSingleCopyHoldsForADataFolderMadeAgainDuringPlay) {
    SettingsStore::Current().SetInt("coins", 150);
    Step();
    std::filesystem::remove_all(DataPath());
    SettingsStore::Current().SetInt("hammers", 26);
    Step();
    // coins was set before the removal and not since, so finding 150 shows that the new file got
    // more than the last change.
    EXPECT_EQ(SavedNow()->GetInt("coins"), 150);
    // A claim on the removed folder does not cover the one made in its place. That a second claim
    // is refused shows that the run has claimed the new folder too.
    EXPECT_THAT([&] { DataFolder second(DataPath()); }, ThrowsWith("Another copy of the game"));

    // Another copy that claims the folder made again before this one writes there is left alone.
    std::filesystem::remove_all(DataPath());
    std::filesystem::create_directories(DataPath());
    const DataFolder other(DataPath());
    SettingsStore::Current().SetInt("coins", 130);
    Step();
    // The folder now belongs to `other`, so this run may not even create its database there.
    EXPECT_EQ(SettingsStore::Current().CurrentState(), SettingsStore::State::HeldBack);
    EXPECT_FALSE(std::filesystem::exists(DataPath() / "settings.db"));
}

/// The data folder and every file in it become unchangeable: immutable during play as root, read-only before a start
/// otherwise.
/// While it lasts, this thread is refused what the modes of a file refuse, even as root.
class HeldToTheModes {
public:
    // Capabilities belong to a thread, so other threads keep theirs. If either call fails, _held
    // stays false and the destructor has nothing to put back.
    HeldToTheModes() {
        if (syscall(SYS_capget, &_header, _before.data()) != 0) {
            return;
        }
        auto held = _before;
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            // Both capabilities, numbers 1 and 2, lie in word 0, where bits 1 and 2 are cleared.
            // They stay in the permitted set, which is what allows the destructor to take them
            // back.
            held.at(capability / 32).effective &= ~(1U << (capability % 32));
        }
        _held = syscall(SYS_capset, &_header, held.data()) == 0;
    }
    HeldToTheModes(const HeldToTheModes&) = delete;
    ~HeldToTheModes() {
        if (_held) {
            syscall(SYS_capset, &_header, _before.data());
        }
    }

    bool Held() const { return _held; }

private:
    // Version 3 of the interface passes 64 capability bits as two 32-bit parts, so the arrays for
    // it need two elements. The 0 stands for the calling thread.
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> _before{};
    bool _held = false;
};

// The parameter picks the means: true sets the immutable flag, false takes away the owner's write
// permission.
class FrozenFolderTest : public SavingTroubleTest, public testing::WithParamInterface<bool> {
protected:
    // Stops with false at the first path that refuses the flag, when the paths before it have
    // already been changed.
    bool Freeze(bool frozen) {
        // The paths are gathered before the first change, so the folder is not altered while it is
        // being walked.
        std::vector<std::filesystem::path> paths{DataPath()};
        for (const auto& entry : std::filesystem::directory_iterator(DataPath())) {
            paths.push_back(entry.path());
        }
        for (const auto& path : paths) {
            if (GetParam()) {
                if (!SetImmutable(path, frozen)) {
                    return false;
                }
            } else {
                using enum std::filesystem::perms;
                // Reading and entering the folder stay allowed, which the game needs to find the
                // save and the later thaw needs to list the files.
                std::filesystem::permissions(
                    path, owner_write,
                    frozen ? std::filesystem::perm_options::remove : std::filesystem::perm_options::add);
            }
        }
        return true;
    }
};

TEST_P(FrozenFolderTest, TheNextWinIsTriedAgainWithoutEndingTheRun) {
    if (GetParam() && geteuid() != 0) {
        GTEST_SKIP() << "making files immutable needs root";
    }
    std::optional<HeldToTheModes> modes;
    // Root is not bound by file modes, so as root the read-only case has to drop the two
    // capabilities first. The conditions before emplace() keep them in place in all other cases,
    // and the optional holds the change until the test ends.
    if (!GetParam() && geteuid() == 0 && !modes.emplace().Held()) {
        GTEST_SKIP() << "root may write read-only files";
    }
    SettingsStore::Current().SetString("store_manager", R"({"balances":{"coin":40}})");
    Step();
    if (GetParam()) {
        ASSERT_TRUE(Freeze(true));
    } else {
        // A file open to write stays so whatever its mode becomes: it is the next start that finds it read-only.
        Quit();
        ASSERT_TRUE(Freeze(true));
        Restart();
        EXPECT_EQ(SettingsStore::Current().GetString("store_manager"), R"({"balances":{"coin":40}})");
    }
    SettingsStore::Current().SetString("level_manager_data", R"({"won":2})");
    Step();
    // The refused write is tried again during this time. Failing, unlike HeldBack, is a state that
    // the run can leave by itself, as the checks after the thaw show.
    Advance(3);
    EXPECT_EQ(SettingsStore::Current().CurrentState(), SettingsStore::State::Failing);
    // Thaws the folder as well as the files, since SQLite makes its log as a new file beside the
    // database.
    ASSERT_TRUE(Freeze(false));
    Advance(3);
    EXPECT_EQ(SettingsStore::Current().CurrentState(), SettingsStore::State::Saving);
    ExpectTheProgressKept(DataPath() / "settings.db");
}

INSTANTIATE_TEST_SUITE_P(SavingTroubleTest, FrozenFolderTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Immutable" : "ReadOnly"; });

TEST_F(SavingTroubleTest, AFileGrownPastTheSystemsLimitRefusesTheWriteAndTheRunGoesOn) {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit small = before;
    small.rlim_cur = 64 << 10;
    // The limit holds for the whole process and not just for the database, so it is put back
    // before the checks.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // A record of 256 KiB cannot get into a file that may not pass 64 KiB, whatever the file held
    // before.
    SettingsStore::Current().SetString("village", std::string(256 << 10, 'v'));
    Step();
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_EQ(SettingsStore::Current().CurrentState(), SettingsStore::State::Failing);
    // Nothing new is set here: the record that was refused goes through on a later try.
    Advance(3);
    EXPECT_EQ(SettingsStore::Current().CurrentState(), SettingsStore::State::Saving);
}

TEST_F(SavingTroubleTest, WithoutAHomeInTheEnvironmentTheUserDatabaseGivesIt) {
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    // getenv gives a pointer into the environment, which unsetenv and setenv may make invalid, so
    // the value is copied into a string. nullopt marks a variable that was not set and has to stay
    // unset.
    const auto kept = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const std::optional<std::string> home = kept("HOME");
    const std::optional<std::string> dataHome = kept("XDG_DATA_HOME");
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    const auto found = DataFolder::DefaultFor("plumwick");
    // Put back before the check, so that whatever runs next in this process finds its usual home.
    if (home) {
        setenv("HOME", home->c_str(), 1);
    }
    if (dataHome) {
        setenv("XDG_DATA_HOME", dataHome->c_str(), 1);
    }
    EXPECT_EQ(found, std::filesystem::path(user->pw_dir) / ".local/share/plumwick");
}

TEST_F(SavingTroubleTest, WithoutAnyDataFolderTheGamePlaysAndKeepsNothing) {
    Quit();
    // Takes effect at the next start. The game then uses a scratch folder, which DataPath() names
    // and which is gone after Quit().
    Options().dataFolder.clear();
    Restart();
    // A copy, because the path is still needed once the application has quit.
    const std::filesystem::path scratch = Application::Current().DataPath();
    EXPECT_FALSE(SettingsStore::Current().Saves()) << "which the start says to the player";
    SettingsStore::Current().SetInt("coins", 5);
    // Time passes with a change pending, and still no database may appear in the scratch folder.
    Advance(1);
    EXPECT_EQ(SettingsStore::Current().GetInt("coins"), 5);
    EXPECT_FALSE(std::filesystem::exists(scratch / "settings.db"));
    Quit();
    EXPECT_FALSE(std::filesystem::exists(scratch));
}

/// Things that are no plain file, made where a log file lies.
struct NotAPlainFile {
    const char* name;
    // `file` is the path of a log, already cleared, and `outside` a folder that holds the file
    // "elsewhere".
    std::function<void(const std::filesystem::path& file, const std::filesystem::path& outside)> make;
};

void PrintTo(const NotAPlainFile& thing, std::ostream* stream) {
    *stream << thing.name;
}

class LogFileTest : public SavingTroubleTest, public testing::WithParamInterface<NotAPlainFile> {};

TEST_P(LogFileTest, IsMovedAsideAndAFreshOneMade) {
    TemporaryFolder outside;
    WriteFile(outside.Path() / "elsewhere", "theirs\n");
    for (const char* name : {"engine.log", "analytics.jsonl", "crash.log"}) {
        const auto file = DataPath() / name;
        // The game is stopped first, so the odd thing is met at an opening and not under a file
        // that is already open.
        Quit();
        std::filesystem::remove(file);
        GetParam().make(file, outside.Path());
        // symlink_status looks at the link itself, where status would follow it to its target. A
        // hard link counts as a regular file before and after, so that case rests on the content
        // of "elsewhere" and on the warning.
        const auto before = std::filesystem::symlink_status(file).type();
        Restart();
        // For engine.log this opens a path that the restarted game already logs to. The thing in
        // the way must not be reported again, hence Times(1) below.
        CappedFile(file).AppendLine("ours");
        Log::Error("and one more");
        EXPECT_EQ(ReadFile(outside.Path() / "elsewhere"), "theirs\n") << name;
        EXPECT_EQ(std::filesystem::symlink_status(file.string() + ".bad-1").type(), before) << name;
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file))) << name;
        EXPECT_THAT(ReadFile(file), HasSubstr("ours")) << name;
        EXPECT_THAT(Logged(LogLevel::Warning), Contains(HasSubstr(file.string() + " was no plain file")).Times(1))
            << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    SavingTroubleTest, LogFileTest,
    testing::Values(NotAPlainFile{"a link",
                                  [](const auto& file, const auto& outside) {
                                      std::filesystem::create_symlink(outside / "elsewhere", file);
                                  }},
                    NotAPlainFile{"a link to nowhere",
                                  [](const auto& file, const auto& outside) {
                                      // Opening this to create a file would follow the link and
                                      // make "nothing" outside the data folder.
                                      std::filesystem::create_symlink(outside / "nothing", file);
                                  }},
                    NotAPlainFile{"a second name of a file outside",
                                  [](const auto& file, const auto& outside) {
                                      // By its type this is a regular file; what tells it apart is
                                      // that it has two names.
                                      std::filesystem::create_hard_link(outside / "elsewhere", file);
                                  }},
                    NotAPlainFile{"a folder",
                                  [](const auto& file, const auto&) { std::filesystem::create_directory(file); }},
                    NotAPlainFile{"a pipe", [](const auto& file, const auto&) { mkfifo(file.c_str(), 0644); }}));

TEST_F(SavingTroubleTest, AnErrorOfOurOwnStatementsNeverMovesTheSaveAside) {
    const auto file = DataPath() / "trouble" / "settings.db";
    std::filesystem::create_directories(file.parent_path());
    {
        ForeignConnection other(file);
        other.AddCollation("theirs");
        // The name and the columns are those of a real save, but the key is ordered by a collation
        // that the store's connection does not know. Its statements therefore fail on a file that
        // is not damaged.
        other.Run(
            "CREATE TABLE settings (key TEXT PRIMARY KEY COLLATE theirs, value) WITHOUT ROWID;"
            "INSERT INTO settings VALUES ('store_manager', '{}')");
    }
    {
        SettingsStore store(file);
        EXPECT_FALSE(store.Saves());
        store.SetString("store_manager", R"({"balances":{"coin":20}})");
        EXPECT_FALSE(store.Commit());
    }
    // An error of this kind says nothing about damage, so the file has to stay under its own name
    // with its row unchanged.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".bad-1"));
    EXPECT_THAT(Logged(LogLevel::Error), Contains(HasSubstr("keeps it as it is")));
    ForeignConnection other(file);
    // This is a new connection, and the query compares `key`, so the collation has to be
    // registered again.
    other.AddCollation("theirs");
    EXPECT_EQ(other.Rows("SELECT 1 FROM settings WHERE key = 'store_manager' AND value = '{}'"), 1);
}

TEST_F(SavingTroubleTest, ASavedNumberBeyondAnIntReadsAsTheNearestOne) {
    const auto file = DataPath() / "trouble" / "settings.db";
    std::filesystem::create_directories(file.parent_path());
    // 4294967297 is 2^32 + 1. Cut down to 32 bits it would read as 1 and its negative as -1, both
    // of them believable values, so the store has to clamp to the ends of the range.
    ForeignConnection(file).Run(
        "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
        "INSERT INTO settings VALUES ('launches', 4294967297), ('debt', -4294967297), ('small', 7)");
    const SettingsStore store(file);
    EXPECT_EQ(store.GetInt("launches"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.GetInt("debt"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetInt("small"), 7);
}

/// The bytes that the heap has handed out and not had back.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
    // The sanitizer replaces the allocator, so the counts of the C library would miss what it
    // hands out.
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

TEST_F(SavingTroubleTest, ARecordSetAsideIsKeptWithoutBeingReadAtEveryStart) {
    const auto file = DataPath() / "trouble" / "settings.db";
    const std::string huge(30 << 20, 'x');
    {
        SettingsStore store(file);
        // Keys with ".bad" or a numbered ".bad-2" at the end are records set aside, and the test
        // uses one of each form.
        store.SetString("store_manager.bad", huge);
        store.SetString("store_manager.bad-2", "{");
        store.SetString("store_manager", R"({"balances":{"coin":40}})");
        ASSERT_TRUE(store.Commit());
    }
    const std::size_t before = HeapInUse();
    const SettingsStore store(file);
    // Had the start read the record of 30 MiB, the heap would have grown far beyond the 1 MiB
    // allowed here.
    EXPECT_LT(HeapInUse() - before, std::size_t{1} << 20);
    EXPECT_EQ(store.GetString("store_manager"), R"({"balances":{"coin":40}})");
    // Records set aside are still reached by the same GetString, which has to fetch them from the
    // file when asked.
    EXPECT_EQ(store.GetString("store_manager.bad-2"), "{");
    EXPECT_EQ(store.GetString("store_manager.bad").size(), huge.size()) << "still there when asked for";
}

TEST_F(SavingTroubleTest, ADataFolderReachedThroughALinkSavesAsAnyOther) {
    std::filesystem::create_directories(DataPath() / "real");
    // Here a folder on the way to the file is a link, which is accepted. A database file that is
    // itself a link is moved aside, as NotOurDatabaseTest checks.
    std::filesystem::create_directory_symlink(DataPath() / "real", DataPath() / "link");
    SaveProgress(DataPath() / "link" / "settings.db");
    ExpectTheProgressKept(DataPath() / "link" / "settings.db");
    EXPECT_TRUE(std::filesystem::is_regular_file(DataPath() / "real" / "settings.db"));
}

/// Databases that are no database of ours, each made in the data folder by `make`.
struct NotOurDatabase {
    const char* name;
    // `file` is settings.db in the data folder, and `outside` an empty folder for whatever the
    // case links to.
    std::function<void(const std::filesystem::path& file, const std::filesystem::path& outside)> make;
};

void PrintTo(const NotOurDatabase& database, std::ostream* stream) {
    *stream << database.name;
}

class NotOurDatabaseTest : public SavingTroubleTest, public testing::WithParamInterface<NotOurDatabase> {};

TEST_P(NotOurDatabaseTest, IsMovedAsideAndAFreshOneMadeInTheDataFolder) {
    TemporaryFolder outside;
    const auto file = DataPath() / "settings.db";
    Quit();
    GetParam().make(file, outside.Path());
    // Taken without following links, so that a link has to be found again as a link under ".bad-1"
    // and not as its target.
    const auto before = std::filesystem::symlink_status(file).type();
    Restart();
    EXPECT_TRUE(SettingsStore::Current().Saves());
    EXPECT_EQ(std::filesystem::symlink_status(DataPath() / "settings.db.bad-1").type(), before) << "kept as it was";

    // Shows that the fresh file works: progress goes into it and is still there after another
    // start.
    SaveProgress(file);
    Restart();
    ExpectTheProgressKept(file);
    EXPECT_EQ(std::filesystem::symlink_status(file).type(), std::filesystem::file_type::regular);
    // SQLite keeps its log beside the file that a symbolic link leads to, so a store opened
    // through the link would leave something like "elsewhere.db-wal" here.
    for (const auto& entry : std::filesystem::directory_iterator(outside.Path())) {
        EXPECT_EQ(entry.path().filename(), "elsewhere.db") << "nothing is written outside the data folder";
    }
}

INSTANTIATE_TEST_SUITE_P(
    SavingTroubleTest, NotOurDatabaseTest,
    testing::Values(NotOurDatabase{"a folder",
                                   [](const auto& file, const auto&) {
                                       std::filesystem::create_directory(file);
                                       // With something in it the folder can be neither removed as
                                       // an empty one nor replaced by a rename.
                                       WriteFile(file / "inside", "x");
                                   }},
                    NotOurDatabase{
                        "a link to nothing to read",
                        [](const auto& file, const auto&) { std::filesystem::create_symlink("/dev/null", file); }},
                    NotOurDatabase{"a link to a database elsewhere",
                                   [](const auto& file, const auto& outside) {
                                       // The layout is that of a real save, so it is the link
                                       // alone that makes this database foreign.
                                       ForeignConnection(outside / "elsewhere.db")
                                           .Run("CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
                                       std::filesystem::create_symlink(outside / "elsewhere.db", file);
                                   }},
                    NotOurDatabase{"a view",
                                   [](const auto& file, const auto&) {
                                       // A view answers the same SELECT as a table, so reading
                                       // from it looks right, while an INSERT into it fails.
                                       ForeignConnection(file).Run(
                                           "CREATE TABLE other (key TEXT PRIMARY KEY, value);"
                                           "CREATE VIEW settings AS SELECT key, value FROM other");
                                   }},
                    NotOurDatabase{"a table of another layout",
                                   [](const auto& file, const auto&) {
                                       // The `extra` column refuses a row that brings nothing but
                                       // a key and a value.
                                       ForeignConnection(file).Run(
                                           "CREATE TABLE settings (key, value, extra NOT NULL)");
                                   }},
                    NotOurDatabase{"a table with a trigger",
                                   [](const auto& file, const auto&) {
                                       // With this trigger an insert succeeds and the value is
                                       // then replaced by 1, so the progress would be lost without
                                       // an error.
                                       ForeignConnection(file).Run(
                                           "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                                           "CREATE TRIGGER keep AFTER INSERT ON settings BEGIN "
                                           "UPDATE settings SET value = 1 WHERE key = new.key; END");
                                   }},
                    NotOurDatabase{"a hard link to a database elsewhere", [](const auto& file, const auto& outside) {
                                       // Neither the type nor the layout gives this one away, just
                                       // its second name.
                                       ForeignConnection(outside / "elsewhere.db")
                                           .Run("CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
                                       std::filesystem::create_hard_link(outside / "elsewhere.db", file);
                                   }}));

}  // namespace

namespace {

/// Plays on a store of the file in a process of its own, which then ends as a kill ends it: the last commit is on
/// the disk, and nothing after it, not even the log of writes folded into the file.
void CrashAfter(const std::filesystem::path& file, const std::function<void(SettingsStore&)>& play) {
    // The caller must not have the file open: a SQLite connection may not be carried across a
    // fork. The tests therefore call Quit() first or use a file that the game does not open.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        SettingsStore store(file, std::chrono::milliseconds(0));
        play(store);
        // _exit runs no destructors, so the store is not closed and its log stays. This commit
        // also saves what `play` set last. The exit code passes on failures in the child, which
        // the parent would not see otherwise.
        _exit(store.Commit() && !testing::Test::HasFailure() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the play before the crash was saved";
    ASSERT_TRUE(std::filesystem::exists(file.string() + "-wal")) << "the crash left its log of writes";
}

/// Waits until what is written into the file next is seen to come later than its last write: file times move in
/// ticks of the system's clock, and a test is quicker than one.
void LetTheFileTimeMoveOn(const std::filesystem::path& file) {
    struct stat status{};
    ASSERT_EQ(lstat(file.c_str(), &status), 0);
    timespec now{};
    // The coarse clock moves in ticks too. After a write at 10.004 s the loop goes on while the
    // clock says 10.004 and ends when it says 10.008.
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        clock_gettime(CLOCK_REALTIME_COARSE, &now);
    } while (now.tv_sec < status.st_mtim.tv_sec ||
             (now.tv_sec == status.st_mtim.tv_sec && now.tv_nsec <= status.st_mtim.tv_nsec));
}

}  // namespace

/// The shapes of a backup that holds 20 coins, made elsewhere by the game and closed.
enum class Backup { SameShape, OneMoreLargeRecord, OneMoreTable };

// These words also become the names of the test cases through PrintToString, so they may hold no
// blanks or signs.
void PrintTo(Backup backup, std::ostream* stream) {
    *stream << (backup == Backup::SameShape            ? "SameShape"
                : backup == Backup::OneMoreLargeRecord ? "OneMoreLargeRecord"
                                                       : "OneMoreTable");
}

std::filesystem::path MakeBackup(const std::filesystem::path& folder, Backup shape) {
    const auto file = folder / "backup.db";
    {
        // The block closes the store before the file is used, so backup.db is complete without a
        // log beside it.
        SettingsStore backup(file);
        backup.SetString("store_manager", R"({"balances":{"coin":20}})");
        backup.SetString("level_manager_data", R"({"won":1})");
        if (shape == Backup::OneMoreLargeRecord) {
            backup.SetString("village", std::string(256 << 10, 'v'));
        }
        // EXPECT and not ASSERT, since ASSERT returns without a value, which a function that
        // returns a path does not allow.
        EXPECT_TRUE(backup.Commit());
    }
    if (shape == Backup::OneMoreTable) {
        // Added by another program once the store is closed: the records stay the same and the
        // file gets another shape.
        ForeignConnection(file).Run("CREATE TABLE notes (text); INSERT INTO notes VALUES ('mine')");
    }
    return file;
}

/// Copies a file over another the way `cp` does: into the same file, which keeps its number on the disk.
void CopyInPlace(const std::filesystem::path& from, const std::filesystem::path& to) {
    struct stat before{};
    struct stat after{};
    ASSERT_EQ(lstat(to.c_str(), &before), 0);
    // The target is opened and written over, not replaced, so its number on the disk does not give
    // the change away. The checks around it make sure of that.
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(lstat(to.c_str(), &after), 0);
    ASSERT_EQ(before.st_ino, after.st_ino) << "written into the same file";
}

class BackupTest : public SavingTroubleTest, public testing::WithParamInterface<Backup> {
protected:
    void ExpectTheBackup() {
        EXPECT_EQ(SettingsStore::Current().GetString("store_manager"), R"({"balances":{"coin":20}})");
        EXPECT_EQ(SettingsStore::Current().GetString("level_manager_data"), R"({"won":1})");
        EXPECT_EQ(SettingsStore::Current().GetString("building_manager_data"), "") << "nothing of ours mixed in";
        // 262144 characters in the one case. In the others the key was not saved, and such a key
        // reads as an empty string.
        EXPECT_EQ(SettingsStore::Current().GetString("village").size(),
                  GetParam() == Backup::OneMoreLargeRecord ? std::size_t{256 << 10} : 0);
        EXPECT_TRUE(SettingsStore::Current().Saves());
        EXPECT_FALSE(std::filesystem::exists(DataPath() / "settings.db.bad-1"));
    }
};

TEST_P(BackupTest, CopiedOverTheSaveDuringPlayIsTakenForAnotherFileAtTheNextSaveAndAtQuit) {
    // In the first round a save is the first to meet the changed file, in the second it is Quit(),
    // which must not fold anything into it either.
    for (const bool atASave : {true, false}) {
        SCOPED_TRACE(atASave ? "at a save" : "at quit");
        int told = 0;
        SettingsStore::Current().OnProgressNotKept([&](SettingsStore::State) { ++told; });
        SettingsStore::Current().SetString("store_manager", R"({"balances":{"coin":40}})");
        SettingsStore::Current().SetString("level_manager_data", R"({"won":2})");
        Step();
        SettingsStore::Current().SetString("level_manager_data", R"({"won":3})");
        Step();
        TemporaryFolder elsewhere;
        const auto backup = MakeBackup(elsewhere.Path(), GetParam());
        CopyInPlace(backup, DataPath() / "settings.db");
        if (atASave) {
            ExpectTheNextWinHeldBack(told);
        }
        Quit();
        // Compared inside EXPECT_TRUE so that a failure does not print two whole databases.
        EXPECT_TRUE(ReadFile(DataPath() / "settings.db") == ReadFile(backup)) << "nothing of this run written into it";
        EXPECT_FALSE(std::filesystem::exists(DataPath() / "settings.db-wal")) << "nor beside it";
        Restart();
        ExpectTheBackup();
        std::filesystem::remove(DataPath() / "settings.db");
        Restart();
    }
}

TEST_P(BackupTest, PutBackAfterACrashIsNotUndoneByTheLogOfWritesTheCrashLeft) {
    SettingsStore::Current().SetString("store_manager", R"({"balances":{"coin":40}})");
    SettingsStore::Current().SetString("level_manager_data", R"({"won":2})");
    Quit();
    // The log left by this crash holds 60 coins and three wins, which the backup must not receive.
    CrashAfter(DataPath() / "settings.db", [](SettingsStore& store) {
        store.SetString("store_manager", R"({"balances":{"coin":60}})");
        store.SetString("level_manager_data", R"({"won":3})");
    });
    TemporaryFolder elsewhere;
    // The log still lies beside the file. SQLite by itself pairs the two by name and would apply
    // the log to the backup at the next opening.
    CopyInPlace(MakeBackup(elsewhere.Path(), GetParam()), DataPath() / "settings.db");
    Restart();
    ExpectTheBackup();
    // Started twice, because the first start could show the backup and still leave the log in
    // place to spoil the next one.
    Restart();
    ExpectTheBackup();
}

INSTANTIATE_TEST_SUITE_P(SavingTroubleTest, BackupTest,
                         testing::Values(Backup::SameShape, Backup::OneMoreLargeRecord, Backup::OneMoreTable),
                         [](const auto& info) { return testing::PrintToString(info.param); });

TEST_F(SavingTroubleTest, TheLogOfWritesLeftByACrashStillCompletesTheSaveItBelongsTo) {
    const auto fresh = DataPath() / "fresh" / "settings.db";
    CrashAfter(fresh, [](SettingsStore& store) { store.SetInt("coins", 5); });  // At the first write there is.
    // This store lives for one statement: it applies the log when it opens and is closed right
    // after.
    EXPECT_EQ(SettingsStore(fresh).GetInt("coins"), 5);
    // The last round's record is long enough for the file to be made afresh before the crash.
    for (const std::size_t size : {std::size_t{0}, std::size_t{256} << 10, std::size_t{6} << 20}) {
        Quit();
        CrashAfter(DataPath() / "settings.db", [&](SettingsStore& store) {
            store.SetString("village", std::string(size, 'v'));
            // The large record goes in with one commit and the number with the next, and the start
            // has to bring back both. The size serves as the number, so each round has a value of
            // its own: 0, 262144 and 6291456.
            ASSERT_TRUE(store.Commit());
            store.SetInt("coins", static_cast<int>(size));
        });
        Restart();
        EXPECT_EQ(SettingsStore::Current().GetInt("coins"), static_cast<int>(size));
        EXPECT_EQ(SettingsStore::Current().GetString("village").size(), size);
        // The log belongs to this very file, so it has to be applied and not taken for a foreign
        // one.
        EXPECT_FALSE(std::filesystem::exists(DataPath() / "settings.db-wal.bad-1"));
    }
}

TEST_F(SavingTroubleTest, ACopyOfTheSaveTakenDuringPlayAndPutBackAfterACrashIsNotUndoneByTheCrashsLog) {
    struct PutBack {
        const char* how;
        bool inPlace;
        bool timesKept;  ///< As `cp -p` copies, both when it is taken and when it is put back.
        bool emptyLog;   ///< The run began beside a log with nothing in it to apply.
    };
    const auto file = DataPath() / "settings.db";
    // The cases differ in what could give the change away. A copy written into the file keeps the
    // file's number on the disk, one moved into its place brings another, and kept times make the
    // older content look untouched by date.
    for (const auto& [how, inPlace, timesKept, emptyLog] :
         {PutBack{"copied into the file", true, false, false}, PutBack{"put in its place", false, false, false},
          PutBack{"copied into it, times kept", true, true, false},
          PutBack{"put in its place, times kept", false, true, false},
          PutBack{"after a log of nothing", true, false, true}}) {
        SCOPED_TRACE(how);
        SettingsStore::Current().SetInt("coins", 20);
        // Closing folds the log in, so from here on the file by itself holds 20.
        Quit();
        if (emptyLog) {
            // A hundred times 'x' is no valid log header, so SQLite finds nothing in it to apply.
            WriteFile(file.string() + "-wal", std::string(100, 'x'));
        }
        TemporaryFolder elsewhere;
        const auto copy = elsewhere.Path() / "settings.db";
        CrashAfter(file, [&](SettingsStore& store) {
            store.SetInt("coins", 40);
            ASSERT_TRUE(store.Commit());
            // Without this wait, later writes could bear the same time as the file's last one, and
            // the times would tell nothing apart.
            LetTheFileTimeMoveOn(file);
            // The file alone, which holds 20 until the log is folded in.
            timesKept ? CopyAsLeft(file, copy) : static_cast<void>(std::filesystem::copy_file(file, copy));
            store.SetInt("coins", 60);
        });
        if (inPlace) {
            CopyInPlace(copy, file);
            if (timesKept) {
                // Writing into the file has just renewed its time, so the time of the copy is set
                // again, as a copy that keeps times would do.
                std::filesystem::last_write_time(file, std::filesystem::last_write_time(copy));
            }
        } else {
            std::filesystem::rename(copy, file);
        }
        Restart();
        // The copy was taken when the file held 20. A value of 40 or 60 would mean that the
        // crash's log had been applied to it.
        EXPECT_EQ(SettingsStore::Current().GetInt("coins"), 20);
        EXPECT_TRUE(std::filesystem::exists(DataPath() / "settings.db-wal.bad-1")) << "the crash's log, kept aside";
        Restart();
        EXPECT_EQ(SettingsStore::Current().GetInt("coins"), 20);
        // Cleared away so that the next round's check finds the log of that round and not this
        // one.
        std::filesystem::remove(DataPath() / "settings.db-wal.bad-1");
    }
}

TEST_F(SavingTroubleTest, ASaveCopiedElsewhereWithTheLogACrashLeftKeepsWhatTheLogHolds) {
    Quit();
    const auto file = DataPath() / "settings.db";
    CrashAfter(file, [](SettingsStore& store) { store.SetInt("coins", 40); });
    for (const char* how : {"the file first", "the log first", "with times to the second"}) {
        SCOPED_TRACE(how);
        TemporaryFolder elsewhere;
        const auto copy = elsewhere.Path() / "settings.db";
        const bool logFirst = std::string_view(how) == "the log first";
        // The order decides which of the two copies is the newer one, and the log has to be
        // accepted either way.
        for (const char* companion : logFirst ? std::vector{"-wal", ""} : std::vector{"", "-wal"}) {
            std::filesystem::copy_file(file.string() + companion, copy.string() + companion);
            if (std::string_view(how) == "with times to the second") {
                const auto time = std::filesystem::last_write_time(file.string() + companion);
                // Cuts the time down to whole seconds, as some ways of copying do: 12.7 s becomes
                // 12 s, so the times no longer match those of the original exactly.
                std::filesystem::last_write_time(copy.string() + companion,
                                                 std::chrono::floor<std::chrono::seconds>(time));
            }
        }
        // Opening applies the log and closing folds it in, so the second reading at the end of the
        // round finds 40 in the file itself.
        EXPECT_EQ(SettingsStore(copy).GetInt("coins"), 40);
        EXPECT_FALSE(std::filesystem::exists(copy.string() + "-wal.bad-1"));
        EXPECT_EQ(SettingsStore(copy).GetInt("coins"), 40) << "kept once the log is folded in";
    }
}

TEST_F(SavingTroubleTest, ASaveGivenAnotherNameDuringPlayGetsNothingMoreOfTheRunThroughIt) {
    for (const bool atASave : {true, false}) {
        SCOPED_TRACE(atASave ? "at a save" : "at quit");
        int told = 0;
        SettingsStore::Current().OnProgressNotKept([&](SettingsStore::State) { ++told; });
        SettingsStore::Current().SetString("store_manager", R"({"balances":{"coin":40}})");
        Step();
        TemporaryFolder other;
        const auto link = other.Path() / "settings.db";
        // From here on the live file has two names, and whatever is written into it also shows
        // under the other one.
        std::filesystem::create_hard_link(DataPath() / "settings.db", link);
        const std::string linked = ReadFile(link);
        if (atASave) {
            ExpectTheNextWinHeldBack(told);
        }
        // Closing usually folds the log into the file, which would change it under its other name
        // too, so quitting has to leave the file alone.
        Quit();
        EXPECT_TRUE(ReadFile(link) == linked) << "nothing of this run written through the other name";
        Restart();
        EXPECT_TRUE(SettingsStore::Current().Saves());
        // A file of two names is not ours: it is set aside, with the log that holds what the run saved before.
        ForeignConnection aside(DataPath() / "settings.db.bad-1");
        // SQLite looks for a log under the name of the database with "-wal" added. The 40 coins
        // are found if the log was moved along under the matching name.
        EXPECT_EQ(
            aside.Rows(R"(SELECT 1 FROM settings WHERE key = 'store_manager' AND value = '{"balances":{"coin":40}}')"),
            1);
        Quit();
        // The next round has to begin without the file and the log set aside in this one; the
        // restart makes the folder again.
        std::filesystem::remove_all(DataPath());
        Restart();
    }
}

TEST_F(SavingTroubleTest, ALogOfWritesDeletedDuringPlayIsNoticedAndTheWholeStateWrittenAgain) {
    // With a record long enough for the file to be made afresh when every record is written again.
    for (const std::size_t size : {std::size_t{0}, std::size_t{6} << 20}) {
        SCOPED_TRACE(size);
        SettingsStore::Current().SetString("village", std::string(size, 'v'));
        Step();
        SettingsStore::Current().SetString("store_manager", R"({"balances":{"coin":40}})");
        Step();
        // Moved away, as good as deleted, and still holding its number on the disk, which a new log then cannot take.
        TemporaryFolder away;
        std::filesystem::rename(DataPath() / "settings.db-wal", away.Path() / "settings.db-wal");
        // The first write after the loss has to notice that the log is gone, and the second shows
        // that saving goes on with the new one.
        SettingsStore::Current().SetString("level_manager_data", R"({"won":1})");
        Step();
        SettingsStore::Current().SetString("level_manager_data", R"({"won":2})");
        Step();
        // Also wants the 40 coins, which were last written before the log went away and have not
        // been set since.
        ExpectTheProgressKept(DataPath() / "settings.db");  // As a kill now would leave it.
        EXPECT_EQ(SavedNow()->GetString("village").size(), size);
        Quit();
        EXPECT_FALSE(std::filesystem::exists(DataPath() / "settings.db-wal.bad-1")) << "its own log taken for another";
        Restart();
    }
}

TEST_F(SavingTroubleTest, ASaveThatCannotBeReadGivesBackTheLastGoodOne) {
    const std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&)>>> damages{
        {"written over in place",
         [](const auto& file) {
             // Opened for both reading and writing, the stream keeps the rest of the file. The 21
             // characters replace just its beginning, where SQLite has its 16-byte signature.
             std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
             stream.write("not a database at all", 21);
         }},
        {"cut to nothing", [](const auto& file) { std::filesystem::resize_file(file, 0); }},
        {"linked, with its copy, by a backup made of links",
         [](const auto& file) {
             // Lies beside the data folder and not in it, as a backup made by another program
             // would.
             const auto backup = file.parent_path().parent_path() / "backup";
             std::filesystem::create_directories(backup);
             // Both the save and its copy get a second name, so neither is the run's own to write
             // into, yet their contents are intact and have to be given back.
             for (const char* name : {"settings.db", "settings.db.last-good"}) {
                 // Creating a link fails when the name is taken, while removing a name that is not
                 // there is no error.
                 std::filesystem::remove(backup / name);
                 std::filesystem::create_hard_link(file.parent_path() / name, backup / name);
             }
         }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        Quit();
        SaveProgress(DataPath() / "settings.db");
        Restart();  // Reads it whole.
        // The game has to be stopped before the damage is done, or its own closing would write to
        // the file as well.
        Quit();
        damage(DataPath() / "settings.db");
        Restart();
        EXPECT_EQ(SettingsStore::Current().GetString("store_manager"), R"({"balances":{"coin":40}})");
        EXPECT_EQ(SettingsStore::Current().GetString("level_manager_data"), R"({"won":2})");
        EXPECT_TRUE(std::filesystem::exists(DataPath() / "settings.db.bad-1")) << "the damaged one kept as it was";
        // No Step() follows, so the restart itself has to save the win. It shows that a store
        // filled from the copy can be written to like any other.
        SettingsStore::Current().SetString("level_manager_data", R"({"won":3})");
        Restart();
        EXPECT_EQ(SettingsStore::Current().GetString("store_manager"), R"({"balances":{"coin":40}})");
        EXPECT_EQ(SettingsStore::Current().GetString("level_manager_data"), R"({"won":3})");
        std::filesystem::remove(DataPath() / "settings.db.bad-1");
    }
}

TEST_F(SavingTroubleTest, ADamagedSaveThatCannotBeMovedAsideIsLoggedOnce) {
    Quit();
    // 5000 times 'x' is no database, and on the read-only mount below the file cannot be renamed
    // out of the way either.
    WriteFile(DataPath() / "settings.db", std::string(5000, 'x'));
    MountPoint folder(DataPath());
    MOUNT_OR_SKIP(folder.MakeReadOnly());
    Restart();
    SettingsStore::Current().SetInt("coins", 5);
    // Elsewhere Advance(3) is enough for a new try, so this covers more than one, and the two
    // errors may still be logged just once.
    Advance(7);
    EXPECT_THAT(Logged(LogLevel::Error), Contains(HasSubstr("Cannot read")).Times(1));
    EXPECT_THAT(Logged(LogLevel::Error), Contains(HasSubstr("Cannot move")).Times(1));
    folder.Unmount();
    // With the folder writable again, a later try can move the damaged file aside.
    Advance(3);
    Restart();
    EXPECT_TRUE(std::filesystem::exists(DataPath() / "settings.db.bad-1"));
}

/// Folders that take no new file: the save is read, and the wins are written once they can be.
class NoNewFileTest : public SavingTroubleTest, public testing::WithParamInterface<const char*> {};

TEST_P(NoNewFileTest, TheStartShowsTheSavedProgress) {
    MountPoint disk(DataPath() / "disk");
    // Allows 16 inodes in 1 MiB, so the file system runs out of files long before it runs out of
    // bytes.
    MOUNT_OR_SKIP(disk.Mount("tmpfs", "tmpfs", 0, "size=1m,nr_inodes=16"));
    const auto file = disk.Path() / "settings.db";
    SaveProgress(file);
    const bool immutable = std::string_view(GetParam()) == "Immutable";
    std::vector<std::filesystem::path> fillers;
    if (immutable) {
        ASSERT_TRUE(SetImmutable(disk.Path(), true));
    } else {
        // 64 is more than the file system can hold, so the loop ends by the break when open()
        // fails.
        for (int index = 0; index < 64; ++index) {
            const auto filler = disk.Path() / std::to_string(index);
            const int descriptor = open(filler.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            if (descriptor < 0) {
                break;
            }
            // The empty file goes on using its inode after the descriptor is closed, and that is
            // all it is for.
            close(descriptor);
            fillers.push_back(filler);
        }
    }
    {
        SettingsStore store(file);
        EXPECT_TRUE(store.Saves());
        EXPECT_EQ(store.GetString("store_manager"), R"({"balances":{"coin":40}})");
        store.SetString("level_manager_data", R"({"won":3})");
        // Reading needs no new file, but a write does, as SQLite makes its log beside the
        // database.
        EXPECT_FALSE(store.Commit());
        EXPECT_EQ(store.CurrentState(), SettingsStore::State::Failing);
        // Either obstacle is removed while the store is still open, so the commit below is a new
        // try by the same store with the win still pending.
        if (immutable) {
            ASSERT_TRUE(SetImmutable(disk.Path(), false));
        }
        for (const auto& filler : fillers) {
            std::filesystem::remove(filler);
        }
        EXPECT_TRUE(store.Commit());
    }
    EXPECT_EQ(SavedNow(file)->GetString("level_manager_data"), R"({"won":3})");
}

INSTANTIATE_TEST_SUITE_P(SavingTroubleTest, NoNewFileTest, testing::Values("Immutable", "InodesUsedUp"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(SavingTroubleTest, ALogAlreadyFoldedIntoTheFileIsItsOwnAndOneBegunOnTheSameStateElsewhereIsNot) {
    SettingsStore::Current().SetInt("coins", 20);
    Quit();
    const auto file = DataPath() / "settings.db";
    // The same state played on another way, as a copy of the folder might have been.
    TemporaryFolder elsewhere;
    const auto other = elsewhere.Path() / "settings.db";
    // Both files hold 20 coins at this point. The crashes below give each a log of its own, one
    // with 60 coins and one with 40, so the logs continue the same state in different ways.
    std::filesystem::copy_file(file, other);
    CrashAfter(other, [](SettingsStore& store) { store.SetInt("coins", 60); });
    CrashAfter(file, [](SettingsStore& store) { store.SetInt("coins", 40); });
    // Kept in memory, because the restart folds the log into the file and closing removes it.
    const std::string log = ReadFile(file.string() + "-wal");
    Restart();
    EXPECT_EQ(SettingsStore::Current().GetInt("coins"), 40);
    Quit();

    // A crash after the log was folded in, and before it was removed: it is applied again, to the same end.
    WriteFile(file.string() + "-wal", log);
    Restart();
    EXPECT_EQ(SettingsStore::Current().GetInt("coins"), 40);
    EXPECT_FALSE(std::filesystem::exists(DataPath() / "settings.db-wal.bad-1"));
    Quit();

    // Without an option copy_file refuses a target that exists, so Quit() must have removed the
    // log before. The file now holds 40, while this log continues the state of 20 and would turn
    // it into 60.
    std::filesystem::copy_file(other.string() + "-wal", file.string() + "-wal");
    Restart();
    EXPECT_EQ(SettingsStore::Current().GetInt("coins"), 40) << "the other log began on the state before";
    EXPECT_TRUE(std::filesystem::exists(DataPath() / "settings.db-wal.bad-1"));
}

namespace {

/// A save as files of before kept it, each value in the key's own tree, with records read and set aside, and one of
/// `village` bytes.
void MakeOldLayout(const std::filesystem::path& file, std::size_t village) {
    // SQLite creates a missing file but no missing folder.
    std::filesystem::create_directories(file.parent_path());
    ForeignConnection old(file);
    old.Run(
        "PRAGMA journal_mode = WAL; CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
        "INSERT INTO settings VALUES ('store_manager', '{\"balances\":{\"coin\":40}}'), ('launches', 7),"
        "('level_manager_data', '{\"won\":2}'), ('level_manager_data.bad', 'long'), ('hearts.bad-2', '{')");
    // zeroblob gives that many zero bytes, stored as a blob and not as text, which GetString has
    // to return in full length all the same.
    const std::string insert = fmt::format("INSERT INTO settings VALUES ('village', zeroblob({}))", village);
    old.Run(insert.c_str());
}

/// Every record of the old save, as the store reads it.
void ExpectEveryOldRecord(const std::filesystem::path& file, std::size_t village) {
    // level_manager_data itself is left out, since a test may have written to it by now.
    const SettingsStore store(file);
    EXPECT_EQ(store.GetString("store_manager"), R"({"balances":{"coin":40}})");
    EXPECT_EQ(store.GetInt("launches"), 7);
    EXPECT_EQ(store.GetString("level_manager_data.bad"), "long");
    EXPECT_EQ(store.GetString("hearts.bad-2"), "{");
    EXPECT_EQ(store.GetString("village").size(), village);
}

bool KeepsValuesInTheKeysTree(const std::filesystem::path& file) {
    // The wr column is 1 for a table made WITHOUT ROWID, which is what marks the old layout.
    return ForeignConnection(file).Rows("SELECT 1 FROM pragma_table_list WHERE name = 'settings' AND wr = 1") == 1;
}

}  // namespace

TEST_F(SavingTroubleTest, ASaveOfTheLayoutOfBeforeIsGivenTheNewOneAtItsFirstWriteKeepingEveryRecord) {
    for (const bool crashed : {false, true}) {
        SCOPED_TRACE(crashed ? "a crash right after the write" : "closed");
        const auto file = DataPath() / (crashed ? "crashed" : "closed") / "settings.db";
        MakeOldLayout(file, 1000);
        // Does not commit by itself: CrashAfter does so after the play, and the other branch calls
        // Commit() on its own.
        const auto write = [](SettingsStore& store) {
            EXPECT_TRUE(store.Saves());
            store.SetString("level_manager_data", R"({"won":3})");
        };
        if (crashed) {
            CrashAfter(file, write);
        } else {
            SettingsStore store(file);
            write(store);
            ASSERT_TRUE(store.Commit());
        }
        // The write touched one key, so the others have to be carried into the new table, along
        // with the records set aside.
        ExpectEveryOldRecord(file, 1000);
        EXPECT_EQ(SavedNow(file)->GetString("level_manager_data"), R"({"won":3})");
        EXPECT_FALSE(KeepsValuesInTheKeysTree(file));
    }
}

TEST_F(SavingTroubleTest, ASaveOfTheLayoutOfBeforeThatRefusesTheNewOneIsWrittenAsItIs) {
    const auto file = DataPath() / "old" / "settings.db";
    MakeOldLayout(file, 10);
    // A table of this name stands in the way of the new layout, while ordinary writes to
    // `settings` still work.
    ForeignConnection(file).Run("CREATE TABLE settings_rows (note)");
    {
        SettingsStore store(file);
        // Both commits have to succeed in the old table, and the warning about the new layout may
        // come just once for the two.
        for (const int launches : {8, 9}) {
            store.SetInt("launches", launches);
            EXPECT_TRUE(store.Commit());
        }
    }
    EXPECT_TRUE(KeepsValuesInTheKeysTree(file));
    EXPECT_EQ(SavedNow(file)->GetInt("launches"), 9);
    EXPECT_EQ(
        std::ranges::count_if(Logged(LogLevel::Warning),
                              [](const std::string& line) { return line.find("new layout") != std::string::npos; }),
        1);
}

TEST_F(SavingTroubleTest, ACrashWhileTheLayoutChangesLeavesTheSaveWhole) {
    // The large record is copied into the new table, so the log of writes grows long before the write commits.
    const auto file = DataPath() / "old" / "settings.db";
    constexpr std::size_t village = std::size_t{24} << 20;
    MakeOldLayout(file, village);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        SettingsStore store(file);
        store.SetInt("launches", 8);
        store.Commit();
        // Ends the child without closing the store, as the kill does when it comes first.
        _exit(0);
    }
    const std::string log = file.string() + "-wal";
    std::error_code error;
    while (std::filesystem::file_size(log, error) < (std::size_t{2} << 20) && waitpid(child, nullptr, WNOHANG) == 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ExpectEveryOldRecord(file, village);
    // The number is written in a single commit, so it shows either the state before, 7, or the
    // state after, 8.
    const int launches = SavedNow(file)->GetInt("launches");
    EXPECT_TRUE(launches == 7 || launches == 8) << launches;
}

TEST_F(SavingTroubleTest, TheLastGoodCopyLeavesOutTheRecordsSetAside) {
    const auto file = DataPath() / "old" / "settings.db";
    MakeOldLayout(file, 10);
    {
        SettingsStore store(file);
        // The old file brings two records set aside and this adds one of the run itself; the copy
        // has to leave out all three.
        store.SetString("store_manager.bad", "set aside during the run");
        store.SetInt("launches", 8);
        ASSERT_TRUE(store.Commit());
    }
    const std::filesystem::path copy = file.string() + ".last-good";
    // The pattern also matches the numbered form, such as "hearts.bad-2".
    EXPECT_EQ(ForeignConnection(copy).Rows("SELECT 1 FROM settings WHERE key GLOB '*.bad*'"), 0);
    EXPECT_EQ(ForeignConnection(copy).Rows("SELECT 1 FROM settings WHERE key = 'launches' AND value = 8"), 1);

    // Makes the save unreadable, so the values read next have to come from the copy.
    WriteFile(file, "not a database at all");
    std::filesystem::remove(file.string() + "-wal");
    const SettingsStore store(file);
    EXPECT_EQ(store.GetInt("launches"), 8) << "given back from the copy";
    EXPECT_EQ(store.GetString("store_manager"), R"({"balances":{"coin":40}})");
    // Left out of the copy, so it cannot come back together with the other records.
    EXPECT_EQ(store.GetString("store_manager.bad"), "");
}

namespace {

/// A record longer than the log of writes holds before it is folded into the file.
const std::string& LongRecord() {
    // Static, so the text of 6 MiB is built once and shared by the writing and the checks.
    static const std::string text(std::size_t{6} << 20, 'v');
    return text;
}

/// A save of 40 coins with a record set aside at an earlier start, which the next start does not read.
void SaveWithARecordSetAside(const std::filesystem::path& file) {
    SettingsStore store(file);
    store.SetString("store_manager", R"({"balances":{"coin":40}})");
    store.SetString("hearts.bad", "{");
    ASSERT_TRUE(store.Commit());
}

void ExpectTheLongWrite(const std::filesystem::path& file) {
    const SettingsStore store(file);
    EXPECT_EQ(store.GetString("store_manager"), R"({"balances":{"coin":40}})");
    EXPECT_EQ(store.GetString("hearts.bad"), "{") << "set aside, and still kept";
    EXPECT_EQ(store.GetString("village"), LongRecord());
    EXPECT_EQ(store.GetInt("launches"), 8);
}

}  // namespace

TEST_F(SavingTroubleTest, AWriteLongerThanTheLogHoldsKeepsEveryRecordAndWhatElseTheFileHolds) {
    // A file built again from the records alone would lose a table of another program, so the
    // second round checks that `notes` is still there.
    for (const bool otherTable : {false, true}) {
        SCOPED_TRACE(otherTable ? "a file with another program's table" : "a file of records only");
        const auto file = DataPath() / (otherTable ? "other" : "records") / "settings.db";
        SaveWithARecordSetAside(file);
        if (otherTable) {
            ForeignConnection(file).Run("CREATE TABLE notes (text); INSERT INTO notes VALUES ('mine')");
        }
        constexpr auto mode = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
        // A newly created file gets its mode from the process's defaults, so the one set here has
        // to be carried over if the file is made afresh.
        std::filesystem::permissions(file, mode);
        {
            SettingsStore store(file);
            store.SetString("village", LongRecord());
            store.SetInt("launches", 7);
            ASSERT_TRUE(store.Commit());
            store.SetInt("launches", 8);  // A later small write goes on in the same file.
            ASSERT_TRUE(store.Commit());
        }
        ExpectTheLongWrite(file);
        // ".new" is the name under which a file made afresh is written before it takes the place
        // of the old one.
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
        EXPECT_EQ(std::filesystem::status(file).permissions(), mode);
        if (otherTable) {
            EXPECT_EQ(ForeignConnection(file).Rows("SELECT 1 FROM notes WHERE text = 'mine'"), 1);
        }
    }
}

TEST_F(SavingTroubleTest, ACrashWhileTheFileIsMadeAfreshLeavesTheSaveWhole) {
    // Killed while the new file is written, and again at once after it has taken the file's place.
    for (const bool afterThePlaceIsTaken : {false, true}) {
        SCOPED_TRACE(afterThePlaceIsTaken ? "after the new file takes its place" : "while the new file is written");
        const auto file = DataPath() / (afterThePlaceIsTaken ? "after" : "while") / "settings.db";
        SaveWithARecordSetAside(file);
        const std::string made = file.string() + ".new";
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            SettingsStore store(file);
            store.SetString("village", LongRecord());
            store.SetInt("launches", 8);
            store.Commit();
            // Keeps the child waiting with the store open until the kill, so that a crash right
            // after the commit can be tested.
            pause();
            _exit(0);
        }
        std::error_code error;
        bool seenWritten = false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (;;) {
            seenWritten = seenWritten || std::filesystem::file_size(made, error) >= (std::size_t{1} << 20);
            // The save begins small, so the file under this name can be longer than 6 MiB only
            // after the long record is in it.
            const bool placeTaken = std::filesystem::file_size(file, error) > LongRecord().size();
            if ((afterThePlaceIsTaken ? placeTaken : seenWritten) || std::chrono::steady_clock::now() > deadline) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        if (!afterThePlaceIsTaken) {
            ASSERT_TRUE(seenWritten) << "the new file was seen half written";
        }
        // Whole: either as it was, or with the whole write.
        const SettingsStore store(file);
        EXPECT_FALSE(std::filesystem::exists(made)) << "what the crash left half written is removed";
        EXPECT_TRUE(store.Saves());
        EXPECT_EQ(store.GetString("store_manager"), R"({"balances":{"coin":40}})");
        EXPECT_EQ(store.GetString("hearts.bad"), "{");
        // launches and village were set in the same commit, so they have to agree: 8 goes with the
        // whole long record, and any other number with none of it.
        const bool written = store.GetInt("launches") == 8;
        EXPECT_EQ(store.GetString("village"), written ? LongRecord() : std::string());
        EXPECT_EQ(written, afterThePlaceIsTaken);
    }
}

TEST_F(SavingTroubleTest, ADamagedSaveIsMovedAsideUnderANameThatNoFileBesideHolds) {
    const auto file = DataPath() / "trouble" / "settings.db";
    std::filesystem::create_directories(file.parent_path());
    // Number 1 is half taken: ".bad-1" is free, but the name that its log would need is not.
    WriteFile(file.string() + ".bad-1-wal", "the log of an older damaged file");
    WriteFile(file, "not a database at all");
    WriteFile(file.string() + "-wal", "its log");
    const SettingsStore store(file);
    EXPECT_EQ(ReadFile(file.string() + ".bad-1-wal"), "the log of an older damaged file");
    // Under ".bad-1" the damaged file would stand beside a log that is not its own, and SQLite
    // would pair them by name. The file and its log therefore both go to number 2.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".bad-1"));
    EXPECT_EQ(ReadFile(file.string() + ".bad-2"), "not a database at all");
    EXPECT_EQ(ReadFile(file.string() + ".bad-2-wal"), "its log");
}
