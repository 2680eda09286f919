/*
 * Checks what the app manager records and reports at launch. Each Launch restarts the services at
 * a chosen hour, while the saved record carries over from one launch to the next.
 */
#include "Engine/Core/WallClock.h"
#include "Runtime/Manager/App/AppManager.h"
#include "Tests/Runtime/Manager/Analytics/FirebaseTest.h"

using namespace Engine;
using namespace Zorvane;
using namespace testing;

namespace {

class AppManagerTest : public FirebaseTest {
protected:
    /// What analytics hears of a launch that many hours after the first.
    Lines Launch(int hours) {
        Restart();
        WallClock::Set(StartTime + hours * std::int64_t{3600});
        Start({std::make_shared<Internal::AppManagerConfig>(), GameConfig("Analytics"),
               Config(R"({"$type": "ScriptableJsonDataManagerConfig"})")});
        return TakeSent();
    }

    static std::string Record() { return Service<IDataManager>().GetText("app_manager_data"); }
};

TEST_F(AppManagerTest, EveryLaunchAfterTheFirstReportsTheWholeDaysSinceThen) {
    // The first launch has no earlier one to count from and reports nothing. After that, 23 hours
    // give 0 days and 36 give 1, and a clock set back gives 0 instead of a negative number. The
    // recorded first time stays as it was.
    EXPECT_THAT(Launch(0), IsEmpty());
    EXPECT_THAT(Launch(23), ElementsAre(Property("days_played", "0")));
    EXPECT_THAT(Launch(36), ElementsAre(Property("days_played", "1")));
    EXPECT_THAT(Launch(-30), ElementsAre(Property("days_played", "0"))) << "the clock went back";
    EXPECT_THAT(Launch(-365 * 24), ElementsAre(Property("days_played", "0")));
    EXPECT_EQ(Record(), R"({"app_open_count":5,"first_open_timestamp":1750000000})");
}

TEST_F(AppManagerTest, ADamagedOrExtremeRecordDoesNotBreakTheLaunch) {
    Launch(0);
    Service<IDataManager>().SetText("app_manager_data", "{broken");
    EXPECT_THAT(Launch(0), IsEmpty());
    EXPECT_EQ(Record(), R"({"app_open_count":1,"first_open_timestamp":1750000000})");

    // The count is the largest 32-bit value and the time the smallest 64-bit one, so adding a
    // launch or subtracting the times would overflow. The launch still reports once, and the count
    // stays at its maximum.
    Service<IDataManager>().SetText("app_manager_data",
                                    R"({"app_open_count":2147483647,"first_open_timestamp":-9223372036854775808})");
    EXPECT_THAT(Launch(0), SizeIs(1));
    EXPECT_THAT(Record(), HasSubstr("2147483647"));
}

}  // namespace
