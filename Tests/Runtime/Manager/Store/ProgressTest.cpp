/*
 * Runs the game's own store, levels, analytics and remote configuration together and checks what
 * they send, save and keep over a restart. StartGame brings the services up from the game's
 * configs, and after a Restart it reads the saved records back. Level rewards come from the local
 * configs unless a remote file replaces them; the last test feeds in broken and late files to see
 * that the local rewards hold.
 */
#include "Platform/Firebase/FirebaseRemoteConfig.h"
#include "Runtime/Manager/Level/ILevelManager.h"
#include "Tests/Runtime/Manager/Store/EconomyTest.h"

using namespace Engine;
using namespace Zorvane;
using namespace testing;

namespace {

/// The game's own store, levels, analytics and remote configuration together.
class ProgressTest : public EconomyTest {
protected:
    void StartGame() { StartWithData({GameConfig("Store"), GameConfig("Levels"), GameConfig("RemoteConfig")}); }

    static std::shared_ptr<ILevel> Story(int index) {
        return LevelManagerExtensions::GetLevel(Service<ILevelManager>(), "story", index);
    }

    // The expected event of one balance change. The balance is the one before the change: taking 3
    // from 5 hammers is sent with amount -3 and balance 5. Without a placement, its field is left
    // out altogether.
    static std::string Change(std::string_view id, int amount, int balance, std::string_view placement = {}) {
        return Event(
            "track_store",
            fmt::format(
                "'store_result':'add_balance','store_item_id':'{}','store_item_amount':{},'store_item_balance':{}{}",
                id, amount, balance, placement.empty() ? "" : fmt::format(",'store_placement':'{}'", placement)));
    }
};

TEST_F(ProgressTest, APurchaseAndACompletedLevelAreReportedAndSurviveARestart) {
    StartGame();
    // Drops what the start itself sent, so the list below holds just the actions of this test.
    TakeSent();
    EXPECT_TRUE(StoreManagerExtensions::Purchase(Store(), "ad_hammer").Success());
    Store().AddBalance("hammer", -3);
    // No stars and no score: completion is a flag of its own and must still unlock the next level.
    Story(0)->Complete(0, 0);
    // The purchase reports the bundle itself before the 5 hammers it holds, both under a placement
    // equal to the bundle's id. The direct change by -3 carries none.
    EXPECT_THAT(TakeSent(),
                ElementsAre(Property("source_ad_hammer", "1"), Change("ad_hammer", 1, 0, "ad_hammer"),
                            Property("source_hammer", "5"), Change("hammer", 5, 0, "ad_hammer"),
                            Property("sink_hammer", "3"), Change("hammer", -3, 5), Property("max_level_story", "1")));

    Restart();
    StartGame();
    EXPECT_EQ(Store().GetBalance("hammer"), 2);
    EXPECT_TRUE(Story(0)->IsCompleted());
    EXPECT_TRUE(Story(1)->IsUnlocked());
    EXPECT_FALSE(Story(2)->IsUnlocked());
    EXPECT_EQ(Saved("store_manager"),
              "{'balances':{'ad_hammer':1,'hammer':2},'sources':{'ad_hammer':1,'hammer':5},'sinks':{'hammer':3}}");
    // The story has two entries, the completed level and the one it unlocked; the third level,
    // still locked, has none.
    EXPECT_EQ(Saved("level_manager_data"),
              "{'modes':{'building':{'is_unlocked':false,'levels':[{'stars':0,'scores':0,'is_completed':false}]},"
              "'story':{'is_unlocked':false,'levels':[{'stars':0,'scores':0,'is_completed':true},"
              "{'stars':0,'scores':0,'is_completed':false}]}}}");
}

TEST_F(ProgressTest, EveryStoryLevelPaysCoinsAndThenHammers) {
    StartGame();
    // MaxLevel is itself the index of a level, so the loop includes it.
    for (int index = 0; index <= Service<ILevelManager>().GetMode("story")->MaxLevel(); ++index) {
        const ItemBundles rewards = Story(index)->Config()->Rewards();
        ASSERT_THAT(rewards, SizeIs(2)) << index;
        EXPECT_EQ(rewards[0].Id(), "coin") << index;
        EXPECT_EQ(rewards[1].Id(), "hammer") << index;
    }
}

TEST_F(ProgressTest, AMissingLateMalformedOrHostileRemoteFileLeavesTheLocalLevels) {
    StartGame();
    const ItemBundles local = Story(0)->Config()->Rewards();
    // If the local rewards were empty, the comparisons below would prove nothing.
    ASSERT_THAT(local, Not(IsEmpty()));

    const auto restartWith = [&](std::string_view file, float delay = 0) {
        Restart();
        // The file and the delay must be in place before StartGame, which brings up the remote
        // configuration that uses them.
        WriteFile(DataPath() / "remote_config.json", file);
        Platform::FirebaseRemoteConfig::DefaultInstance().fetch.delay = delay;
        StartGame();
        EXPECT_EQ(Story(0)->Config()->Rewards(), local) << file;
    };
    restartWith(R"({"variant_level_story_1": )");
    restartWith(R"({"variant_level_story_1": -2147483648})");
    restartWith(R"({"variant_level_story_1_json": {"$type": "ScriptableLevelConfigLegacy"}})");
    EXPECT_THAT(Logged(LogLevel::Error), Contains(HasSubstr("unknown type")).Times(1));
    // The coin reward alone would be valid, but one unknown item makes the whole remote level be
    // refused, so no partly changed rewards appear. The key counts levels from 1, so it means
    // index 0.
    restartWith(
        R"({"variant_level_story_1_json": {"$type": "Zorvane.SerializableLevelConfig, Zorvane.Extension.Runtime",
                    "Rewards": [{"$type": "Zorvane.Internal.SerializableItemBundle, Zorvane.Extension.Runtime", "_id": "coin", "_amount": 5},
                                {"$type": "Zorvane.Internal.SerializableItemBundle, Zorvane.Extension.Runtime", "_id": "gem", "_amount": 9}]}})");
    EXPECT_THAT(Logged(LogLevel::Error),
                Contains(AllOf(HasSubstr("variant_level_story_1_json"),
                               HasSubstr("its reward names \"gem\", which is no item of the store")))
                    .Times(1));

    // A valid file that arrives after 5 seconds: restartWith still sees the local rewards, and
    // once the time has passed the remote level takes over without another restart.
    restartWith(
        R"({"variant_level_story_1_json": {"$type": "Zorvane.SerializableLevelConfig, Zorvane.Extension.Runtime", "TimeLimit": 9}})",
        5);
    Advance(5);
    EXPECT_EQ(Story(0)->Config()->TimeLimit(), 9);
}

}  // namespace
