/*
 * Runs tasks on the test's clock and checks when they end, what they call back and which
 * exceptions are logged. The last test chains results instead, where a step runs only if what came
 * before it succeeded.
 */
#include "Engine/Core/Time.h"
#include "Runtime/Core/Result.h"
#include "Runtime/Core/TaskUtils.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using namespace Zorvane;

namespace {

using TaskUtilsTest = EngineTest;

Task<int> SevenAfter(float seconds, bool fails) {
    // With 0 seconds the clock is not awaited at all, so the value or the exception comes without
    // any delay.
    if (seconds > 0) {
        co_await TaskUtils::WaitForSeconds(seconds);
    }
    co_return fails ? throw std::runtime_error("no seven") : 7;
}

TEST_F(TaskUtilsTest, ATimeOutCallsBackExactlyOnce) {
    struct Case {
        float takes;
        bool fails;
        float endsAfter;
        const char* heard;
    };
    // The limit is 1 second. A task of 2 seconds is reported late at 1, while a failure at 0.5
    // counts as late right then and is also logged.
    for (const Case& given : {Case{0, false, 0, "7"}, Case{0.5f, false, 0.5f, "7"}, Case{2, false, 1, "late"},
                              Case{0.5f, true, 0.5f, "late"}}) {
        std::string heard;
        const double start = Time::Now();
        Await(TaskExtensions::AddTimeOut(
            SevenAfter(given.takes, given.fails), 1, [&] { heard += "late"; },
            [&](int value) { heard += std::to_string(value); }));
        EXPECT_NEAR(Time::Now() - start, given.endsAfter, 0.001);
        // Lets the 2-second task finish, so that a second callback would be noticed.
        Advance(3);
        EXPECT_EQ(heard, given.heard);
        EXPECT_EQ(TakeExceptions().size(), given.fails ? 1u : 0u);
    }
}

TEST_F(TaskUtilsTest, CreateLogsAFailureOnceAndPassesItOn) {
    const auto fail = []() -> Task<> { throw std::runtime_error("at once"); };
    EXPECT_TRUE(TaskUtils::Create(fail).IsFailed());
    Step();
    EXPECT_THAT(TakeExceptions(), testing::ElementsAre("at once"));
    EXPECT_EQ(Await(TaskUtils::Create([] { return SevenAfter(0.1f, false); })), 7);
}

TEST_F(TaskUtilsTest, AResultsStepsRunOnlyAfterASuccess) {
    using ResultExtensions::OnSuccess;
    // Combining keeps the first failure in the list: the success is passed over and the second
    // error is not reported.
    const Result<> results[] = {Result<int>::Ok(1), Result<>::Fail("first"), Result<>::Fail("second")};
    const Result<> failure = Result<>::Combine(results);
    EXPECT_EQ(OnSuccess(failure, [] { ADD_FAILURE(); }).Error(), "first");
    EXPECT_EQ(OnSuccess(Result<>::Ok(), [&] { return results[2]; }).Error(), "second");
    // Combining nothing is a success, and a step without a result of its own counts as one.
    EXPECT_TRUE(Await(OnSuccess(Result<>::Combine({}), [] { return TaskUtils::WaitForSeconds(1); })).Success());
    EXPECT_EQ(Await(OnSuccess(Result<>::Ok(), [&] { return FromResult(failure); })).Error(), "first");
    EXPECT_EQ(Result<int>::Fail("none").GetValueOrDefault(5), 5);
}

}  // namespace
