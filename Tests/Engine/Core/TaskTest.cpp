/*
 * Checks how coroutine tasks hand on results and failures, follow scaled time and are freed when
 * nothing can resume them. A TaskSource completes a task by hand, while timed tasks need frames to
 * run.
 */
#include "Engine/Core/Task.h"
#include "Engine/Core/Time.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;

namespace {

using TaskTest = EngineTest;

Task<int> Twice(Task<int> value) {
    co_return 2 * co_await value;
}

Task<> FailAfter(float seconds, std::string message) {
    co_await Time::Delay(seconds);
    throw std::runtime_error(message);
}

TEST_F(TaskTest, EveryAwaiterResumesWithTheFirstResult) {
    const TaskSource<int> source;
    const Task<int> first = Twice(source.GetTask());
    const Task<int> second = Twice(Twice(source.GetTask()));
    EXPECT_FALSE(first.IsCompleted());

    EXPECT_TRUE(source.TrySetResult(3));
    EXPECT_FALSE(source.TrySetResult(4));
    EXPECT_EQ(first.Result(), 6);
    EXPECT_EQ(second.Result(), 12);
}

TEST_F(TaskTest, OnlyAFailureThatNobodyAwaitsIsLogged) {
    FailAfter(0.1f, "dropped");
    // Holding a task is not awaiting it, so this failure is logged just as the dropped one is.
    const Task<> kept = FailAfter(0.2f, "kept");
    EXPECT_THAT([&] { Await(FailAfter(0.3f, "awaited")); }, ThrowsWith("awaited"));
    EXPECT_THAT(TakeExceptions(), testing::ElementsAre("dropped", "kept"));
}

TEST_F(TaskTest, WhenAllWaitsForAllAndWhenAnyForTheFirst) {
    const Task<> all =
        WhenAll({FailAfter(0.5f, "first in the list"), FailAfter(0.1f, "first in time"), Time::Delay(1)});
    // The whole list needs 1 second, so the 0.9 second delay at index 1 wins.
    EXPECT_EQ(Await(WhenAny({all, Time::Delay(0.9f)})), 1u);
    // The failure passed on is the first by list order, though another came earlier in time.
    EXPECT_THAT([&] { Await(all); }, ThrowsWith("first in the list"));
    EXPECT_THAT(TakeExceptions(), testing::ElementsAre("first in the list")) << "it lost the race, and then failed";
}

TEST_F(TaskTest, DelaysFollowTheTimeScale) {
    Time::SetScale(0.5f);
    const Task<> delay = Time::Delay(1);
    // At half speed a delay of 1 second lasts 2 real seconds, which is 120 steps.
    Step(119);
    EXPECT_FALSE(delay.IsCompleted());
    Step();
    EXPECT_TRUE(delay.IsCompleted());
}

TEST_F(TaskTest, FlowsThatCanNeverResumeAreFreed) {
    const TaskSource<int> never;
    Twice(never.GetTask());
    Twice(Twice(TaskSource<int>().GetTask()));
    Step();
    // The source still alive keeps its flow; the nested flows lost theirs with the temporary
    // source.
    EXPECT_EQ(Tasks::UnfinishedCount(), 1u);

    Quit();
    EXPECT_EQ(Tasks::UnfinishedCount(), 0u);
    EXPECT_TRUE(never.TrySetResult(1));
}

}  // namespace
