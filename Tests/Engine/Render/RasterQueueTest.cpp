#include <gmock/gmock.h>

#include "Engine/Render/RasterQueue.h"

using namespace Engine;

namespace {

using namespace std::chrono_literals;

TEST(RasterQueueTest, AJobForLaterThatIsWantedNowIsDoneWithoutWaitingForTheOthersForLater) {
    std::promise<void> gate;
    const std::shared_future<void> opened = gate.get_future().share();
    constexpr int Others = 8;
    std::vector<RasterQueue::Job> others;
    others.reserve(Others);
    RasterQueue queue;
    // More than there are threads for later, so that every one of them waits at the gate, and some jobs in the queue.
    for (int job = 0; job < Others; ++job) {
        others.push_back(queue.Add(
            [opened] {
                opened.wait();
                return Texture2D({1, 1});
            },
            true));
    }
    RasterQueue::Job wanted = queue.Add([] { return Texture2D({2, 1}); }, true);
    EXPECT_EQ(wanted.picture.wait_for(50ms), std::future_status::timeout);

    queue.WantNow(wanted.number);
    EXPECT_EQ(wanted.picture.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(others.back().picture.wait_for(0s), std::future_status::timeout);
    gate.set_value();
    if (wanted.picture.valid() && wanted.picture.wait_for(0s) == std::future_status::ready) {
        EXPECT_EQ(wanted.picture.get().Width(), 2);
    }
    for (RasterQueue::Job& other : others) {
        other.picture.wait();
    }
}

}  // namespace
