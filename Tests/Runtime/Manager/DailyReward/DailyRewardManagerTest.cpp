/*
 * Checks when a daily reward can be claimed and which item comes next, under a simulated clock and
 * time zone. Each session is restarted at a chosen second and claims are saved between sessions,
 * so index and waiting time are tested together with the stored record.
 */
#include "Runtime/Manager/DailyReward/IDailyRewardManager.h"
#include "Tests/Runtime/Manager/Store/EconomyTest.h"
#include "Tests/Runtime/Manager/Trigger/SummerTimeZone.h"

using namespace Engine;
using namespace Zorvane;
using namespace testing;

namespace {

constexpr std::int64_t Hour = 3600;
constexpr std::int64_t Day = 24 * Hour;
constexpr std::int64_t NewYear = SummerTimeZone::NewYear;

class DailyRewardManagerTest : public EconomyTest {
protected:
    // Sets the clock a second time after the services have started, because the tests compare
    // remaining time to the second. The third item has no counterpart in the store.
    void OpenAt(std::int64_t time) {
        RestartAt(time);
        StartEconomy(PlainStore, {Config(R"({"$type": "ScriptableDailyRewardManagerConfig",
            "_items": ["Coin", "Gem", {"$type": "ScriptableItemImpl", "_id": "unsold"}]})")});
        WallClock::Set(time);
    }

    static IDailyRewardManager& Rewards() { return Service<IDailyRewardManager>(); }

    static int RemainingAt(std::int64_t time) {
        WallClock::Set(time);
        return Rewards().RemainingTime();
    }

private:
    SummerTimeZone _zone;
};

TEST_F(DailyRewardManagerTest, ClaimsCycleThroughTheItemsOneADayAcrossRestarts) {
    // Four claims over three items use the indexes 0, 1, 2 and 0, leaving 1 for the next.
    for (int day = 0; day < 4; ++day) {
        OpenAt(NewYear + day * Day);
        EXPECT_TRUE(DailyRewardManagerExtensions::CanClaim(Rewards()));
        EXPECT_EQ(Rewards().Index(), day % 3);
        Rewards().Claim();
    }
    OpenAt(NewYear + 3 * Day + Hour);
    EXPECT_EQ(Rewards().RemainingTime(), 23 * Hour);
    EXPECT_EQ(Saved("daily_reward_data"), "{'index':1,'last_claim_timestamp':1767481200}");
    // The item that the store does not know keeps its place in the list as null, so the indexes do
    // not shift.
    EXPECT_THAT(Rewards().Items(), ElementsAre(Store().GetItem("coin"), Store().GetItem("gem"), IsNull()));

    Rewards().ResetTimestamp();
    EXPECT_EQ(Rewards().RemainingTime(), 0);
    EXPECT_EQ(Saved("daily_reward_data"), "{'index':1,'last_claim_timestamp':0}");
}

TEST_F(DailyRewardManagerTest, TheGateOpensAtLocalMidnightAndNotForAClockSetBack) {
    OpenAt(NewYear - 60);
    Rewards().Claim();
    // Claimed a minute before midnight, so the wait is 60 seconds and not 24 hours.
    EXPECT_EQ(Rewards().RemainingTime(), 60);
    EXPECT_EQ(RemainingAt(NewYear - 1), 1);
    EXPECT_EQ(RemainingAt(NewYear), 0);
    // The claim now lies in the future; the wait is held to one day rather than growing to two.
    EXPECT_EQ(RemainingAt(NewYear - 2 * Day), Day);
}

// The change makes one day 23 hours long and the other 25. Right after the claim a plain 24 hours
// is reported, but the gate itself follows local midnight, so the count reaches 1 in the last
// second of the real day.
TEST_F(DailyRewardManagerTest, ADayOfDaylightSavingChangeStillEndsAtMidnight) {
    for (const auto& [midnight, hours] :
         {std::pair(SummerTimeZone::SpringChange, 23), std::pair(SummerTimeZone::AutumnChange, 25)}) {
        OpenAt(midnight);
        Rewards().Claim();
        EXPECT_EQ(Rewards().RemainingTime(), Day) << "the estimate keeps the present offset";
        EXPECT_EQ(RemainingAt(midnight + hours * Hour - 1), 1);
        EXPECT_EQ(RemainingAt(midnight + hours * Hour), 0);
    }
}

TEST_F(DailyRewardManagerTest, ASavedIndexIsBroughtIntoRange) {
    // With three items, 7 wraps to 1 and -1 wraps to 2; an unreadable record starts again at 0.
    for (const auto& [record, index] : {std::pair(R"({"index": 7})", 1), {R"({"index": -1})", 2}, {"oops", 0}}) {
        Save("daily_reward_data", record);
        OpenAt(NewYear);
        EXPECT_EQ(Rewards().Index(), index) << record;
    }
}

}  // namespace
