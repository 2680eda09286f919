#include <chrono>
#include <thread>

#include "Engine/Render/PendingPictures.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Pair;

namespace {

/// Its facts are the width of its picture.
using Pictures = PendingPictures<int>;

/// Holds a job from its start until it is opened.
struct Gate {
    void Open() {
        if (!std::exchange(isOpen, true)) {
            open.set_value();
        }
    }

    std::promise<void> open;
    std::shared_future<void> opened = open.get_future().share();
    std::promise<void> begin;
    std::shared_future<void> begun = begin.get_future().share();
    bool isOpen = false;
};

/// Jobs held at gates on a real queue, asked for in frames as the texture cache asks.
class PendingPicturesTest : public EngineTest {
protected:
    static constexpr std::size_t Bytes = 1000;  ///< What each picture is said to take.

    ~PendingPicturesTest() override {
        for (const auto& gate : _gates) {
            gate->Open();  // The queue waits for what has begun.
        }
    }

    /// Starts a picture of that width held at a gate of its own, which throws instead once opened if `throws`.
    Gate& Start(int width, RasterQueue::When when = RasterQueue::Now, bool throws = false) {
        const auto gate = _gates.emplace_back(std::make_shared<Gate>());
        auto facts = std::make_shared<int>();
        _started = {_queue.Add(
                        [gate, facts, width, throws] {
                            gate->begin.set_value();
                            gate->opened.wait();
                            if (throws) {
                                throw std::runtime_error("no picture");
                            }
                            *facts = width;
                            return Texture2D({width, 1});
                        },
                        when),
                    facts, Bytes};
        return *gate;
    }

    /// Asks for the picture `key`, with the job that `Start` made last if it is not pending, and answers the width of
    /// what is taken.
    std::optional<int> Want(std::uint64_t key, Pictures::Asking asking) {
        int starts = 0;
        auto taken = pictures.Want({key, 0}, asking, [&] {
            ++starts;
            return std::move(_started);
        });
        startsMissed = starts == 0 ? startsMissed + 1 : startsMissed;
        if (!taken) {
            return std::nullopt;
        }
        EXPECT_EQ(*taken->facts, taken->picture.Width());
        return taken->picture.Width();
    }

    /// Takes what a hurried frame takes, at most `most`, and answers their keys and widths in turn.
    std::vector<std::pair<std::uint64_t, int>> TakeEnded(bool aheadToo, std::size_t most = 10) {
        std::vector<std::pair<std::uint64_t, int>> taken;
        pictures.TakeEnded(
            aheadToo, [&] { return taken.size() < most; },
            [&](PictureKey key, Pictures::Taken picture, bool) {
                taken.emplace_back(key.picture, picture.picture.Width());
            });
        return taken;
    }

    void NextFrame() {
        pictures.EndFrame();
        pictures.BeginFrame();
    }

    /// Whether the pictures dropped while they were being made have all ended within a while.
    bool DroppedEnd() {
        for (const auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < 10s;) {
            if (pictures.DroppedBytes() == 0) {
                return true;
            }
            std::this_thread::yield();
        }
        return false;
    }

private:
    RasterQueue _queue;
    std::vector<std::shared_ptr<Gate>> _gates;
    Pictures::Started _started;

protected:
    Pictures pictures{_queue};
    int startsMissed = 0;  ///< Asks that started nothing, for the picture was pending.
};

TEST_F(PendingPicturesTest, AJobRunningAtASceneChangeIsNotTakenByTheNextSceneEvenOnceItEnds) {
    pictures.BeginFrame();
    Gate& left = Start(1);
    EXPECT_EQ(Want(1, Pictures::IfReady), std::nullopt);
    Gate& shared = Start(3);
    EXPECT_EQ(Want(3, Pictures::IfReady), std::nullopt);
    Gate& ahead = Start(4, RasterQueue::Later);
    EXPECT_EQ(Want(4, Pictures::Ahead), std::nullopt);
    ASSERT_EQ(left.begun.wait_for(10s), std::future_status::ready);
    ASSERT_EQ(ahead.begun.wait_for(10s), std::future_status::ready);

    NextFrame();
    pictures.BeginScene();
    EXPECT_EQ(pictures.DroppedBytes(), Bytes);  // What was asked for ahead goes at once.
    shared.Open();
    EXPECT_EQ(Want(3, Pictures::Waiting), 3);  // The new scene wants it too: it is its own.
    NextFrame();
    EXPECT_EQ(pictures.DroppedBytes(), 2 * Bytes);  // They still run, and are counted.

    left.Open();
    ahead.Open();
    ASSERT_TRUE(DroppedEnd());
    EXPECT_THAT(TakeEnded(true), ElementsAre());
    Gate& again = Start(2);
    EXPECT_EQ(Want(1, Pictures::IfReady), std::nullopt);  // Started afresh, rather than taken.
    EXPECT_EQ(startsMissed, 1);
    again.Open();
    NextFrame();
    EXPECT_EQ(Want(1, Pictures::Waiting), 2);
}

TEST_F(PendingPicturesTest, AJobThatThrowsIsToldOnceAndNotAskedForAgain) {
    pictures.BeginFrame();
    Start(1, RasterQueue::Now, true).Open();
    Want(1, Pictures::IfReady);
    Start(2, RasterQueue::Now, true).Open();
    Want(2, Pictures::IfReady);
    pictures.WaitForWanted();
    NextFrame();
    EXPECT_THAT([&] { Want(1, Pictures::Waiting); }, ThrowsWith("no picture"));
    EXPECT_THAT(TakeEnded(false), ElementsAre());  // The other is told in the log.
    EXPECT_THAT(TakeExceptions(), ElementsAre(testing::HasSubstr("no picture")));

    for (int frame = 0; frame < 3; ++frame) {
        NextFrame();
        for (const std::uint64_t key : {1, 2}) {
            EXPECT_TRUE(pictures.HasFailed({key, 0}));
            EXPECT_EQ(Want(key, Pictures::Waiting), std::nullopt);
        }
    }
    EXPECT_EQ(startsMissed, 6);
    EXPECT_THAT(TakeExceptions(), ElementsAre());
}

TEST_F(PendingPicturesTest, AFrameWaitsForWhatItWantedAndAtOnceForWhatAnEarlierFrameDid) {
    pictures.BeginFrame();
    Gate& earlier = Start(1);
    Want(1, Pictures::IfReady);
    Gate& lastOnly = Start(2);
    Want(2, Pictures::IfReady);
    NextFrame();
    Gate& ahead = Start(3, RasterQueue::Later);
    Want(3, Pictures::Ahead);
    NextFrame();
    Gate& now = Start(4);
    Want(4, Pictures::Waiting);
    // A second use in the frame that asked for it does not wait.
    auto second = std::async(std::launch::async, [&] { return Want(4, Pictures::Waiting); });
    EXPECT_EQ(second.wait_for(10s), std::future_status::ready);
    now.Open();
    EXPECT_EQ(second.get(), std::nullopt);

    auto waiting = std::async(std::launch::async, [&] { return Want(1, Pictures::Waiting); });
    EXPECT_EQ(waiting.wait_for(0s), std::future_status::timeout);
    earlier.Open();
    EXPECT_EQ(waiting.get(), 1);

    auto late = std::async(std::launch::async, [&] { pictures.WaitForWanted(); });
    EXPECT_EQ(late.wait_for(10s), std::future_status::ready);  // Neither the one asked for ahead, nor the other.
    EXPECT_EQ(Want(4, Pictures::IfReady), 4);
    lastOnly.Open();
    ahead.Open();
}

TEST_F(PendingPicturesTest, AHurriedFrameTakesWhatTheLastFrameWantedAndThenIfAskedWhatWasPreparedAhead) {
    pictures.BeginFrame();
    Start(1, RasterQueue::Later).Open();
    Want(1, Pictures::Ahead);
    Start(2).Open();
    Want(2, Pictures::Soon);
    Start(3, RasterQueue::Later).Open();
    Want(3, Pictures::Ahead);
    Start(4).Open();
    Want(4, Pictures::Soon);
    pictures.WaitForWanted();
    NextFrame();
    Start(5).Open();
    Want(5, Pictures::Soon);  // Wanted by this frame only, and taken by the next.
    pictures.WaitForWanted();

    NextFrame();
    const auto first = TakeEnded(true, 1);
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first.front().first, 5);
    EXPECT_THAT(TakeEnded(false), ElementsAre());  // Those wanted two frames ago wait to be wanted again.
    EXPECT_THAT(TakeEnded(true), testing::UnorderedElementsAre(Pair(1, 1), Pair(3, 3)));
    EXPECT_EQ(Want(2, Pictures::Soon), std::nullopt);
    NextFrame();
    EXPECT_THAT(TakeEnded(false), ElementsAre(Pair(2, 2)));
}

TEST_F(PendingPicturesTest, AJobNoFrameWantsForLongIsDroppedAndItsBytesCountedUntilItEnds) {
    struct Case {
        Pictures::Asking asking;
        RasterQueue::When when;
        std::int64_t frames;
        bool throws;  ///< A job that stops early, rather than run to the end.
    };
    for (const Case& test : {Case{Pictures::IfReady, RasterQueue::Now, Pictures::PendingFrames, false},
                             Case{Pictures::Ahead, RasterQueue::Later, 10 * Pictures::PendingFrames, true}}) {
        SCOPED_TRACE(test.frames);
        pictures.BeginFrame();
        Gate& gate = Start(1, test.when, test.throws);
        Want(1, test.asking);
        ASSERT_EQ(gate.begun.wait_for(10s), std::future_status::ready);
        for (std::int64_t frame = 0; frame <= test.frames; ++frame) {  // The frames after the one that wanted it.
            NextFrame();
        }
        EXPECT_EQ(pictures.DroppedBytes(), 0);
        NextFrame();
        EXPECT_EQ(pictures.DroppedBytes(), Bytes);
        gate.Open();
        ASSERT_TRUE(DroppedEnd());
        EXPECT_FALSE(pictures.HasFailed({1, 0}));

        const int missed = startsMissed;
        Start(2).Open();
        Want(1, Pictures::Soon);
        EXPECT_EQ(startsMissed, missed);
        pictures.WaitForWanted();
        NextFrame();
        EXPECT_THAT(TakeEnded(false), ElementsAre(Pair(1, 2)));
    }
}

}  // namespace
