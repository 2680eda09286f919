/*
 * Changes settings through the running store, then reads the database again to see what reached
 * the disk. Changes go to SettingsStore::Current(), a Step() commits them, and SavedNow() reads
 * the saved file apart from that store, so a value found there was really written. The later tests
 * spoil the file or its folder and follow how the store sets data aside, logs, tries again and
 * reports a lasting failure.
 */
#include "Engine/Core/SettingsStore.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using testing::Contains;
using testing::HasSubstr;

namespace {

using SettingsStoreTest = EngineTest;

TEST_F(SettingsStoreTest, AFramesChangesAreOnDiskAtItsEnd) {
    // The key holds a quote and SQL text, so it comes back unchanged only if it is stored as plain
    // data.
    SettingsStore::Current().SetString("name'; DROP TABLE settings; --", "12");
    SettingsStore::Current().SetInt("launches", 3);
    EXPECT_EQ(SavedNow()->GetInt("launches", -1), -1);

    Step();
    const auto onDisk = SavedNow();
    EXPECT_EQ(onDisk->GetInt("launches"), 3);
    EXPECT_EQ(onDisk->GetString("name'; DROP TABLE settings; --"), "12");
    // The key exists but holds an int, so reading it as a string gives the default and not "3".
    EXPECT_EQ(onDisk->GetString("launches", "other kind"), "other kind");
}

TEST_F(SettingsStoreTest, AStepOfNoTimeLeavesItsChangesToTheNextStepsCommit) {
    SettingsStore::Current().SetInt("launches", 3);
    Application::Current().Step(0);
    EXPECT_EQ(SavedNow()->GetInt("launches", -1), -1);
    Step();
    EXPECT_EQ(SavedNow()->GetInt("launches", -1), 3);
}

TEST_F(SettingsStoreTest, AValueMovedToAnotherKeyIsTheSameTextThereAndLeavesItsKeyEmpty) {
    SettingsStore::Current().SetString("store_manager.bad", "old");
    SettingsStore::Current().SetString("progress", "a long record");
    Restart();  // The record set aside is now in the file alone, read only when asked for.
    for (const auto& [from, to] : std::initializer_list<std::pair<const char*, const char*>>{
             {"progress", "progress.bad"}, {"store_manager.bad", "store_manager.bad-2"}, {"missing", "missing.bad"}}) {
        SCOPED_TRACE(from);
        SettingsStore& store = SettingsStore::Current();
        const std::string before = store.GetString(from);
        // Taken before the move, so that comparing addresses afterwards shows whether the string
        // itself changed keys.
        const std::string* text = store.FindString(from);
        store.MoveValue(from, to);
        if (text) {
            EXPECT_EQ(store.FindString(to), text) << "the very same text, not a copy";
        }
        EXPECT_EQ(store.GetString(to), before);
        // The default "none" tells an emptied key from an absent one: a moved key still answers,
        // with "". This holds even for "missing".
        EXPECT_EQ(store.GetString(from, "none"), "");
    }
    Step();
    const auto onDisk = SavedNow();
    EXPECT_EQ(onDisk->GetString("progress.bad"), "a long record");
    EXPECT_EQ(onDisk->GetString("store_manager.bad-2"), "old");
    EXPECT_EQ(onDisk->GetString("store_manager.bad", "none"), "");
    EXPECT_EQ(onDisk->GetString("progress", "none"), "");
    EXPECT_EQ(onDisk->GetString("missing.bad", "none"), "");
}

TEST_F(SettingsStoreTest, AnUnreadableDatabaseIsKeptAsideAndTheGameStartsFresh) {
    const std::string garbage(5000, 'x');
    // The store must be closed before its file is overwritten; the restart then opens the garbage.
    Quit();
    WriteFile(DataPath() / "settings.db", garbage);
    Restart();
    EXPECT_THAT(Logged(LogLevel::Error), Contains(HasSubstr("settings.db.bad-1")));
    EXPECT_EQ(ReadFile(DataPath() / "settings.db.bad-1"), garbage);

    SettingsStore::Current().SetInt("launches", 1);
    Restart();
    EXPECT_EQ(SettingsStore::Current().GetInt("launches"), 1);
}

TEST_F(SettingsStoreTest, AFailedWriteIsLoggedOnceAndTriedAgain) {
    const auto file = DataPath() / "not yet" / "settings.db";
    // A file standing where the parent folder belongs makes each commit fail until it is removed.
    WriteFile(file.parent_path(), "a file where the folder should be");
    SettingsStore store(file);
    store.SetInt("coins", 5);
    EXPECT_FALSE(store.Commit());
    EXPECT_FALSE(store.Commit());
    EXPECT_THAT(Logged(LogLevel::Error), Contains(HasSubstr("Cannot save")).Times(1));

    std::filesystem::remove(file.parent_path());
    // The change outlived two failed commits, so 5 is written without being set again.
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(SavedNow(file)->GetInt("coins"), 5);
}

TEST_F(SettingsStoreTest, QuittingTriesOnceMoreAndTellsOnceWhileItFails) {
    int told = 0;
    SettingsStore::Current().OnProgressNotKept([&](SettingsStore::State state) {
        EXPECT_EQ(state, SettingsStore::State::Failing);
        ++told;
    });
    SettingsStore::Current().SetInt("coins", 5);
    Step();
    std::filesystem::remove_all(DataPath());
    WriteFile(DataPath(), "a file where the folder should be");
    SettingsStore::Current().SetInt("coins", 6);
    Step();
    EXPECT_EQ(told, 0) << "the next try may well mend it";
    // One failed step is not reported; seven more seconds of failing call the listener exactly
    // once.
    Advance(7);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(SettingsStore::Current().CurrentState(), SettingsStore::State::Failing);

    // With the obstacle gone, the last try made while quitting can still save the 6.
    std::filesystem::remove(DataPath());
    Quit();
    Restart();
    EXPECT_EQ(SettingsStore::Current().GetInt("coins"), 6);
}

TEST_F(SettingsStoreTest, ASecondCopyOnTheSameFolderIsRefused) {
    EXPECT_THAT([&] { DataFolder second(DataPath()); }, ThrowsWith("Another copy of the game"));
}

TEST_F(SettingsStoreTest, ALogFileStartsAnewAtItsLimit) {
    CappedFile file(DataPath() / "small.log", 10);
    for (const char* line : {"one", "two", "three", "four"}) {
        file.AppendLine(line);
    }
    // With a limit of 10 bytes, "one\n" and "two\n" fill 8, so "three\n" starts a new file. Adding
    // "four\n" would make 11, so the file turns over again and "three\n" replaces the older pair.
    EXPECT_EQ(ReadFile(DataPath() / "small.log.old"), "three\n");
    EXPECT_EQ(ReadFile(DataPath() / "small.log"), "four\n");
}

}  // namespace
