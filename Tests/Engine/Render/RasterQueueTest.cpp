#include <gmock/gmock.h>

#include "Engine/Render/RasterQueue.h"

using namespace Engine;

namespace {

using namespace std::chrono_literals;

/// Jobs that wait until the gate opens.
std::vector<RasterQueue::Job> AtTheGate(RasterQueue& queue, const std::shared_future<void>& opened, std::size_t count,
                                        RasterQueue::When when) {
    std::vector<RasterQueue::Job> jobs;
    jobs.reserve(count);
    for (std::size_t job = 0; job < count; ++job) {
        jobs.push_back(queue.Add(
            [opened] {
                opened.wait();
                return Texture2D({1, 1});
            },
            when));
    }
    return jobs;
}

TEST(RasterQueueTest, AJobForLaterThatIsWantedNowIsDoneWithoutWaitingForTheOthersForLater) {
    std::promise<void> gate;
    const std::shared_future<void> opened = gate.get_future().share();
    RasterQueue queue;
    // More than there are threads for later, so that every one of them waits at the gate, and some jobs in the queue.
    std::vector<RasterQueue::Job> others = AtTheGate(queue, opened, 8, RasterQueue::Later);
    RasterQueue::Job wanted = queue.Add([] { return Texture2D({2, 1}); }, RasterQueue::Later);
    EXPECT_EQ(wanted.picture.wait_for(50ms), std::future_status::timeout);

    queue.WantNow(wanted.number);
    EXPECT_EQ(wanted.picture.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(others.back().picture.wait_for(0s), std::future_status::timeout);
    gate.set_value();
    EXPECT_EQ(wanted.picture.get().Width(), 2);
    for (RasterQueue::Job& other : others) {
        other.picture.wait();
    }
}

TEST(RasterQueueTest, EachJobWakesAThreadOfItsOwnKindWhileTheOtherKindIsIdleOrBusy) {
    std::promise<void> gate;
    const std::shared_future<void> opened = gate.get_future().share();
    RasterQueue queue;
    RasterQueue::Job now = queue.Add([] { return Texture2D({1, 1}); });
    ASSERT_EQ(now.picture.wait_for(10s), std::future_status::ready);  // A thread for now is left idle.
    RasterQueue::Job later = queue.Add([] { return Texture2D({2, 1}); }, RasterQueue::Later);
    ASSERT_EQ(later.picture.wait_for(10s), std::future_status::ready);  // And one for later.

    std::vector<RasterQueue::Job> busy = AtTheGate(queue, opened, 3, RasterQueue::Later);  // Every thread for later.
    for (int job = 0; job < 3; ++job) {  // Each wakes the same thread for now, which has gone back to sleep.
        RasterQueue::Job next = queue.Add([] { return Texture2D({3, 1}); });
        EXPECT_EQ(next.picture.wait_for(10s), std::future_status::ready) << job;
    }
    gate.set_value();
    for (RasterQueue::Job& job : busy) {
        EXPECT_EQ(job.picture.wait_for(10s), std::future_status::ready);
    }
}

TEST(RasterQueueTest, AShareIsDoneWithoutWaitingForItsHelpersToBeginAndThrowsItsPartsFailureOnceAllAreDone) {
    std::promise<void> gate;
    const std::shared_future<void> opened = gate.get_future().share();
    RasterQueue queue;
    // Every thread waits at the gate.
    std::vector<RasterQueue::Job> busy =
        AtTheGate(queue, opened, std::thread::hardware_concurrency(), RasterQueue::Now);
    constexpr int Parts = 8;
    std::vector<int> done(Parts, 0);
    queue.Share(Parts, [&](int part) { ++done.at(part); });
    EXPECT_EQ(done, std::vector(Parts, 1));

    std::atomic<int> ran = 0;
    EXPECT_THAT(
        [&] {
            queue.Share(Parts, [&](int part) {
                ++ran;
                if (part == 3) {
                    throw std::runtime_error("part 3");
                }
            });
        },
        testing::ThrowsMessage<std::runtime_error>("part 3"));
    EXPECT_EQ(ran, Parts);
    gate.set_value();
    for (RasterQueue::Job& job : busy) {
        job.picture.wait();
    }
}

TEST(RasterQueueTest, AJobDroppedBeforeItBeginsNeverRuns) {
    std::promise<void> gate;
    const std::shared_future<void> opened = gate.get_future().share();
    RasterQueue queue;
    std::vector<RasterQueue::Job> busy =
        AtTheGate(queue, opened, std::thread::hardware_concurrency(), RasterQueue::Now);
    std::atomic<bool> ran = false;
    RasterQueue::Job dropped = queue.Add([&] {
        ran = true;
        return Texture2D({1, 1});
    });
    queue.Cancel(dropped.number);
    EXPECT_THROW(dropped.picture.get(), std::future_error);
    gate.set_value();
    for (RasterQueue::Job& job : busy) {
        job.picture.wait();
    }
    RasterQueue::Job after = queue.Add([] { return Texture2D({4, 1}); });
    EXPECT_EQ(after.picture.get().Width(), 4);  // Every job before it has been taken.
    EXPECT_FALSE(ran);
}

}  // namespace
