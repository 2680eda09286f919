#include <sqlite3.h>

#include <fstream>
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
        if (sqlite3_open_v2(file.c_str(), &_database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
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

    static void ExpectTheProgressKept(const std::filesystem::path& file) {
        const SettingsStore store(file);
        EXPECT_EQ(store.GetString("store_manager"), R"({"balances":{"coin":40}})");
        EXPECT_EQ(store.GetString("level_manager_data"), R"({"won":2})");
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

    other.reset();
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(store.GetString("store_manager"), R"({"balances":{"coin":40}})") << "what the file holds wins";
    PlayAFreshStart(store);
    EXPECT_TRUE(store.Commit());
    EXPECT_FALSE(store.Saves());
    ExpectTheProgressKept(file);
}

TEST_F(SavingTroubleTest, AStartOnAFullDiskNeverWritesOverTheSave) {
    MountPoint disk(DataPath() / "small disk");
    MOUNT_OR_SKIP(disk.Mount("tmpfs", "tmpfs", 0, "size=512k"));
    const auto file = disk.Path() / "settings.db";
    SaveProgress(file);
    FillUp(disk.Path() / "filler");

    SettingsStore store(file);
    PlayAFreshStart(store);
    EXPECT_FALSE(store.Commit());
    std::filesystem::remove(disk.Path() / "filler");
    store.Commit();
    PlayAFreshStart(store);
    store.Commit();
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

}  // namespace
