/*
 * Checks the spin wheel against a clock the tests set: one spin per 600 seconds is free, and the
 * others cost a gem. OpenAt restarts the game at a given time and keeps the saved data, so a test
 * can spin, restart and look at the time left. A spin reports the slot it picked and pays out no
 * prize, which the gem counts here rely on.
 */
#include <array>

#include "Runtime/Manager/Spin/ISpinManager.h"
#include "Tests/Runtime/Manager/Store/EconomyTest.h"
#include "Tests/Runtime/Manager/Trigger/SummerTimeZone.h"

using namespace Engine;
using namespace Zorvane;
using namespace testing;

namespace {

class SpinManagerTest : public EconomyTest {
protected:
    /// A free spin every ten minutes; gems are the tickets.
    void OpenAt(std::int64_t time) {
        RestartAt(time);
        StartEconomy(PlainStore, {Config(R"({"$type": "ScriptableSpinManagerConfig", "_spinItem": "Gem",
            "_freeSpinInterval": 600, "_items": [{"_item": "Coin", "_amount": 10, "_weight": 1},
            {"_item": "Coin", "_amount": 999}, {"_item": "Gem", "_amount": 1, "_weight": 3}]})")});
        // Set again so that the checks begin at exactly this time, whatever starting did to the
        // clock.
        WallClock::Set(time);
    }

    static ISpinManager& Wheel() { return Service<ISpinManager>(); }
};

TEST_F(SpinManagerTest, ASpinIsFreeOncePerIntervalAndOtherwiseCostsATicket) {
    // An unreadable record must count as no spin yet, which leaves the first spin free.
    Save("spin_manager_data", "{oops");
    OpenAt(StartTime);
    EXPECT_EQ(Wheel().Items(), (ItemBundles{{"coin", 10}, {"coin", 999}, {"gem", 1}}));
    Store().AddBalance("gem", 1);
    EXPECT_TRUE(SpinManagerExtensions::Spin(Wheel()).Success());
    EXPECT_EQ(Wheel().SpinBalance(), 1);

    OpenAt(StartTime + 100);
    EXPECT_EQ(Wheel().RemainingFreeSpinTime(), 500);
    EXPECT_TRUE(SpinManagerExtensions::CanSpin(Wheel()));
    EXPECT_EQ(Wheel().Spin({2}).Value(), 2);
    EXPECT_EQ(Wheel().Spin({2}).Error(), "Not enough balance");
    EXPECT_EQ(Wheel().SpinBalance(), 0);
    // Still the time of the free spin: the ticket spin 100 seconds later does not move it.
    EXPECT_EQ(Saved("spin_manager_data"), "{'free_spin_timestamp':1750000000}");

    WallClock::Set(StartTime - 1000);
    // Setting the clock back lengthens the wait: 600 + 1000.
    EXPECT_EQ(Wheel().RemainingFreeSpinTime(), 1600);
    WallClock::Set(StartTime + 599);
    EXPECT_FALSE(SpinManagerExtensions::CanSpin(Wheel()));
    WallClock::Set(StartTime + 600);
    EXPECT_TRUE(SpinManagerExtensions::CanSpin(Wheel()));
}

TEST_F(SpinManagerTest, MidnightAndADaylightSavingChangeDoNotMoveTheFreeSpin) {
    const SummerTimeZone zone;
    for (const std::int64_t moment : SummerTimeZone::Turns) {
        OpenAt(moment - 60);
        EXPECT_TRUE(Wheel().Spin({0}).Success()) << moment;
        OpenAt(moment + 60);
        // Spin and check lie 120 seconds apart, so 480 of 600 remain. Reckoning in local time
        // would be an hour off at a clock change.
        EXPECT_EQ(Wheel().RemainingFreeSpinTime(), 480) << moment;
    }
}

TEST_F(SpinManagerTest, SlotsWinByWeightAndABadListCostsNothing) {
    OpenAt(StartTime);
    EXPECT_THROW(Wheel().Spin({}), std::out_of_range);
    EXPECT_THROW(Wheel().Spin({0, 3}), std::out_of_range);
    EXPECT_EQ(Wheel().Spin({1}).Value(), 1) << "still free, and without weights any slot will do";

    Store().AddBalance("gem", 400);
    std::array<int, 3> wins{};
    // The free spin is used up, so 400 gems buy 400 spins, and the loop ends because wins add no
    // gems.
    while (SpinManagerExtensions::CanSpin(Wheel())) {
        ++wins.at(SpinManagerExtensions::Spin(Wheel()).Value());
    }
    // Weights 1 and 3 give slot 0 a quarter of the 400 spins.
    EXPECT_NEAR(wins[0], 100, 30);
    EXPECT_EQ(wins[1], 0);
}

}  // namespace
