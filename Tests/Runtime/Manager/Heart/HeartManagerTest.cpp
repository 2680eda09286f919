/*
 * Checks how hearts refill with wall-clock time and how gems grant unlimited time. OpenAt restarts
 * the economy at a chosen second, and the saved record carries the refill clock over from one
 * start to the next. Tests then move the clock, spend through the store and compare the heart
 * count with the seconds left.
 */
#include "Runtime/Manager/Heart/IHeartManager.h"
#include "Tests/Runtime/Manager/Store/EconomyTest.h"
#include "Tests/Runtime/Manager/Trigger/SummerTimeZone.h"

using namespace Engine;
using namespace Zorvane;
using namespace testing;

namespace {

class HeartManagerTest : public EconomyTest {
protected:
    /// Five hearts, one every half hour. A gem gives an hour of unlimited hearts.
    void OpenAt(std::int64_t time, int interval = 1800) {
        RestartAt(time);
        WriteItem("Heart", "heart");
        // Both Gem entries count, so one gem gives 3000 + 600 = 3600 seconds.
        StartEconomy(R"("_items": ["Heart", "Gem"])", {Config(fmt::format(R"({{"$type": "ScriptableHeartManagerConfig",
            "_item": "Heart", "_interval": {}, "_maxBalance": 5,
            "_unlimitedItems": [{{"_item": "Gem", "_duration": 3000}}, {{"_item": "Gem", "_duration": 600}}]}})",
                                                                          interval))});
        WallClock::Set(time);
    }

    static IHeartManager& Hearts() { return Service<IHeartManager>(); }
    // The braces evaluate left to right, so Amount is asked before the remaining time is read. The
    // time is 0 when the stock is full.
    static std::pair<int, int> State() { return {Hearts().Amount(), Hearts().RemainingTime()}; }
};

TEST_F(HeartManagerTest, TheClockStartsAtTheFirstHeartSpentAndRunsAcrossRestarts) {
    OpenAt(StartTime);
    EXPECT_EQ(State(), std::pair(5, 0));
    Store().AddBalance("heart", -1);
    WallClock::Set(StartTime + 100);
    Store().AddBalance("heart", -2);
    // The second spend does not restart the clock: 100 of the 1800 seconds are gone.
    EXPECT_EQ(State(), std::pair(2, 1700));

    OpenAt(StartTime + 4000);
    // 4000 seconds hold two intervals and 400 over, so two hearts arrive and 1400 seconds remain.
    // The saved timestamp moves by the two whole intervals, not to the present.
    EXPECT_EQ(State(), std::pair(4, 1400));
    EXPECT_EQ(Saved("heart_manager_data"), "{'timestamp':1750003600,'unlimited_timestamp':0}");

    OpenAt(StartTime + 90'000);
    EXPECT_EQ(State(), std::pair(5, 0));
    Store().AddBalance("heart", 2);
    OpenAt(StartTime + 180'000);
    // Hearts above the maximum are neither refilled nor trimmed.
    EXPECT_EQ(State(), std::pair(7, 0));
}

TEST_F(HeartManagerTest, ThePollRefillsUnaskedAndAClockSetBackOnlyLengthensTheWait) {
    OpenAt(StartTime);
    Store().AddBalance("heart", -2);
    WallClock::Set(StartTime - 5000);
    // The clock stands 5000 seconds before the spend, which adds to the usual 1800.
    EXPECT_EQ(State(), std::pair(3, 6800));

    WallClock::Set(StartTime + 1798);
    Advance(1);
    // Read from the store and not through Hearts(), so only the poll can have added a heart.
    EXPECT_EQ(Store().GetBalance("heart"), 3);
    Advance(2.2f);
    EXPECT_EQ(Store().GetBalance("heart"), 4);
}

TEST_F(HeartManagerTest, AnObserverMayReadTheHeartsDuringARefill) {
    OpenAt(StartTime);
    Store().AddBalance("heart", -3);
    std::vector<std::pair<int, int>> seen;
    const auto handle =
        Store().GetItem("heart")->AddObserver({.OnBalanceChanged = [&](int, int) { seen.push_back(State()); }});
    WallClock::Set(StartTime + 2000);
    EXPECT_EQ(Hearts().Amount(), 3);
    WallClock::Set(StartTime + 90'000);
    EXPECT_EQ(Hearts().Amount(), 5);
    // The refill clock has to be moved on before the balance is announced, or the nested read
    // would not see 1600. Two hearts gained at once are announced once.
    EXPECT_THAT(seen, ElementsAre(Pair(3, 1600), Pair(5, 0)));
}

TEST_F(HeartManagerTest, AHeartSpentTheMomentTheStockIsFullStartsTheClockAfresh) {
    OpenAt(StartTime);
    Store().AddBalance("heart", -1);
    const auto spendWhenFull = [](int balance, int) {
        // Spending here calls this observer again with 4, which the condition lets pass.
        if (balance == 5) {
            Store().AddBalance("heart", -1);
        }
    };
    const auto handle = Store().GetItem("heart")->AddObserver({.OnBalanceChanged = spendWhenFull});
    WallClock::Set(StartTime + 90'000);
    EXPECT_EQ(State(), std::pair(4, 1800));
}

TEST_F(HeartManagerTest, MidnightAndADaylightSavingChangeDoNotMoveTheNextHeart) {
    const SummerTimeZone zone;
    for (const std::int64_t moment : SummerTimeZone::Turns) {
        OpenAt(moment - 60);
        Store().AddBalance("heart", -1);
        OpenAt(moment + 60);
        // Two minutes have really gone by, whatever the local clock shows, so 1800 - 120 remain.
        EXPECT_EQ(State(), std::pair(4, 1680)) << moment;
    }
}

TEST_F(HeartManagerTest, UnlimitedTimeAddsUpAndIsNotShortenedBySpending) {
    OpenAt(StartTime);
    Store().AddBalance("gem", 2);
    Store().AddBalance("gem", -2);
    EXPECT_EQ(Hearts().UnlimitedRemainingTime(), 7200);

    OpenAt(StartTime + 6200);
    Store().AddBalance("gem", 1);
    // 1000 seconds were left of the 7200, and the new gem adds 3600.
    EXPECT_EQ(Hearts().UnlimitedRemainingTime(), 4600);
    // 6200 + 4600 = 10800, the exact second at which the unlimited time ends.
    WallClock::Set(StartTime + 10'800);
    EXPECT_FALSE(Hearts().IsUnlimited());
}

TEST_F(HeartManagerTest, NoIntervalRefillsNothingAndABadRecordCountsAsNew) {
    OpenAt(StartTime, 0);
    EXPECT_EQ(Hearts().Amount(), 0);
    for (const char* record : {"null", R"({"timestamp": -9000000000000000000})"}) {
        // Emptied first, so that the five hearts can come only from the refill. Counting intervals
        // from the huge negative timestamp would give about 5e15 hearts, more than an int holds.
        StoreManagerExtensions::SetBalance(Store(), "heart", 0);
        Save("heart_manager_data", record);
        OpenAt(StartTime);
        EXPECT_EQ(Hearts().Amount(), 5) << record;
    }
}

}  // namespace
