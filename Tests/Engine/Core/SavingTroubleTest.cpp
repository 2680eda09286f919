#include <malloc.h>
#include <sanitizer/allocator_interface.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <limits>
#include <thread>

#include "Engine/Core/SettingsStore.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/MountPoint.h"

using namespace Engine;
using testing::Contains;
using testing::HasSubstr;

namespace {

/// Another program's connection to the database.
class ForeignConnection {
public:
    explicit ForeignConnection(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &_database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(_database));
        }
    }
    ForeignConnection(const ForeignConnection&) = delete;
    ~ForeignConnection() { sqlite3_close(_database); }

    void Run(const char* sql) {
        if (sqlite3_exec(_database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(_database));
        }
    }

    /// Until the connection closes, nobody else can read the database.
    void HoldTheLock() { Run("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE"); }

private:
    sqlite3* _database = nullptr;
};

/// Fills the file system of the folder to the last byte.
void FillUp(const std::filesystem::path& file) {
    std::ofstream filler(file, std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
}

class SavingTroubleTest : public EngineTest {
protected:
    /// A store that saved 40 coins and two won levels, and has been closed.
    static void SaveProgress(const std::filesystem::path& file) {
        SettingsStore store(file);
        store.SetString("store_manager", R"({"balances":{"coin":40}})");
        store.SetString("level_manager_data", R"({"won":2})");
        ASSERT_TRUE(store.Commit());
    }

    /// What the game writes when it starts from nothing.
    static void PlayAFreshStart(SettingsStore& store) {
        store.SetString("store_manager", R"({"balances":{"coin":20}})");
        store.SetString("level_manager_data", R"({"won":0})");
    }

    void ExpectTheProgressKept(const std::filesystem::path& file) {
        const auto store = SavedNow(file);
        EXPECT_EQ(store->GetString("store_manager"), R"({"balances":{"coin":40}})");
        EXPECT_EQ(store->GetString("level_manager_data"), R"({"won":2})");
    }
};

TEST_F(SavingTroubleTest, ALockHeldForAMomentIsWaitedOut) {
    const auto file = DataPath() / "trouble" / "settings.db";
    SaveProgress(file);
    auto other = std::make_unique<ForeignConnection>(file);
    other->HoldTheLock();
    std::thread letGo([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.reset();
    });
    const SettingsStore store(file);
    letGo.join();
    EXPECT_TRUE(store.Saves());
    EXPECT_EQ(store.GetString("store_manager"), R"({"balances":{"coin":40}})");
}

TEST_F(SavingTroubleTest, AStartThatFindsTheDatabaseLockedNeverWritesOverIt) {
    const auto file = DataPath() / "trouble" / "settings.db";
    SaveProgress(file);
    auto other = std::make_unique<ForeignConnection>(file);
    other->HoldTheLock();
    SettingsStore store(file, std::chrono::milliseconds(50));
    EXPECT_FALSE(store.Saves());
    PlayAFreshStart(store);
    EXPECT_FALSE(store.Commit());

    store.SetInt("hearts", 5);
    EXPECT_FALSE(store.Commit());
    EXPECT_EQ(store.GetInt("hearts"), 5) << "a try that cannot read the file clears nothing";

    other.reset();
    EXPECT_FALSE(store.Commit()) << "it has read the file, and written nothing";
    EXPECT_EQ(store.GetString("store_manager"), R"({"balances":{"coin":40}})") << "what the file holds wins";
    PlayAFreshStart(store);
    EXPECT_FALSE(store.Commit());
    EXPECT_FALSE(store.Saves());
    EXPECT_EQ(store.CurrentState(), SettingsStore::State::HeldBack);
    ExpectTheProgressKept(file);
}

TEST_F(SavingTroubleTest, AStartOnAFullDiskReadsTheSaveAndWritesWhatIsPendingOnceThereIsRoom) {
    MountPoint disk(DataPath() / "small disk");
    MOUNT_OR_SKIP(disk.Mount("tmpfs", "tmpfs", 0, "size=512k"));
    const auto file = disk.Path() / "settings.db";
    SaveProgress(file);
    FillUp(disk.Path() / "filler");

    SettingsStore store(file);
    EXPECT_TRUE(store.Saves());
    EXPECT_EQ(store.GetString("store_manager"), R"({"balances":{"coin":40}})");
    store.SetString("village", std::string(64 << 10, 'v'));
    EXPECT_FALSE(store.Commit());
    EXPECT_EQ(store.CurrentState(), SettingsStore::State::Failing);
    std::filesystem::remove(disk.Path() / "filler");
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(SavedNow(file)->GetString("village").size(), std::size_t{64 << 10});
    ExpectTheProgressKept(file);
}

TEST_F(SavingTroubleTest, AGameStartedOnAReadOnlyFolderKeepsTheSaveWhenTheFolderOpensAgain) {
    SaveProgress(DataPath() / "settings.db");
    Quit();
    MountPoint folder(DataPath());
    MOUNT_OR_SKIP(folder.MakeReadOnly());
    Restart();
    EXPECT_FALSE(SettingsStore::Current().Saves());
    EXPECT_THAT(Logged(LogLevel::Error), Contains(HasSubstr("keeps it as it is")));
    PlayAFreshStart(SettingsStore::Current());
    Advance(3);

    folder.Unmount();
    Advance(3);
    PlayAFreshStart(SettingsStore::Current());
    Advance(3);
    EXPECT_THAT(Logged(LogLevel::Error), Contains(HasSubstr("can be read again")));
    Restart();
    EXPECT_TRUE(SettingsStore::Current().Saves());
    ExpectTheProgressKept(DataPath() / "settings.db");
}

TEST_F(SavingTroubleTest, ADataFolderRemovedDuringTheRunIsMadeAgainWithTheWholeState) {
    SettingsStore::Current().SetString("store_manager", R"({"balances":{"coin":40}})");
    Step();
    std::filesystem::remove_all(DataPath());
    SettingsStore::Current().SetString("level_manager_data", R"({"won":2})");
    Step();
    ExpectTheProgressKept(DataPath() / "settings.db");
}

TEST_F(SavingTroubleTest, ASavedNumberBeyondAnIntReadsAsTheNearestOne) {
    const auto file = DataPath() / "trouble" / "settings.db";
    std::filesystem::create_directories(file.parent_path());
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
        store.SetString("store_manager.bad", huge);
        store.SetString("store_manager.bad-2", "{");
        store.SetString("store_manager", R"({"balances":{"coin":40}})");
        ASSERT_TRUE(store.Commit());
    }
    const std::size_t before = HeapInUse();
    const SettingsStore store(file);
    EXPECT_LT(HeapInUse() - before, std::size_t{1} << 20);
    EXPECT_EQ(store.GetString("store_manager"), R"({"balances":{"coin":40}})");
    EXPECT_EQ(store.GetString("store_manager.bad-2"), "{");
    EXPECT_EQ(store.GetString("store_manager.bad").size(), huge.size()) << "still there when asked for";
}

TEST_F(SavingTroubleTest, ADataFolderReachedThroughALinkSavesAsAnyOther) {
    std::filesystem::create_directories(DataPath() / "real");
    std::filesystem::create_directory_symlink(DataPath() / "real", DataPath() / "link");
    SaveProgress(DataPath() / "link" / "settings.db");
    ExpectTheProgressKept(DataPath() / "link" / "settings.db");
    EXPECT_TRUE(std::filesystem::is_regular_file(DataPath() / "real" / "settings.db"));
}

/// Databases that are no database of ours, each made in the data folder by `make`.
struct NotOurDatabase {
    const char* name;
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
    const auto before = std::filesystem::symlink_status(file).type();
    Restart();
    EXPECT_TRUE(SettingsStore::Current().Saves());
    EXPECT_EQ(std::filesystem::symlink_status(DataPath() / "settings.db.bad-1").type(), before) << "kept as it was";

    SaveProgress(file);
    Restart();
    ExpectTheProgressKept(file);
    EXPECT_EQ(std::filesystem::symlink_status(file).type(), std::filesystem::file_type::regular);
    for (const auto& entry : std::filesystem::directory_iterator(outside.Path())) {
        EXPECT_EQ(entry.path().filename(), "elsewhere.db") << "nothing is written outside the data folder";
    }
}

INSTANTIATE_TEST_SUITE_P(
    SavingTroubleTest, NotOurDatabaseTest,
    testing::Values(NotOurDatabase{"a folder",
                                   [](const auto& file, const auto&) {
                                       std::filesystem::create_directory(file);
                                       WriteFile(file / "inside", "x");
                                   }},
                    NotOurDatabase{
                        "a link to nothing to read",
                        [](const auto& file, const auto&) { std::filesystem::create_symlink("/dev/null", file); }},
                    NotOurDatabase{"a link to a database elsewhere",
                                   [](const auto& file, const auto& outside) {
                                       ForeignConnection(outside / "elsewhere.db")
                                           .Run("CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
                                       std::filesystem::create_symlink(outside / "elsewhere.db", file);
                                   }},
                    NotOurDatabase{"a view",
                                   [](const auto& file, const auto&) {
                                       ForeignConnection(file).Run(
                                           "CREATE TABLE other (key TEXT PRIMARY KEY, value);"
                                           "CREATE VIEW settings AS SELECT key, value FROM other");
                                   }},
                    NotOurDatabase{"a table of another layout", [](const auto& file, const auto&) {
                                       ForeignConnection(file).Run(
                                           "CREATE TABLE settings (key, value, extra NOT NULL)");
                                   }}));

}  // namespace
