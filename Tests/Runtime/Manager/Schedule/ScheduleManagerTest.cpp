/*
 * Drives the schedule manager by hand and checks what fires, and in which order. A callback made
 * by Note adds its letter to a shared string, and Update advances the timers, then returns that
 * string and empties it, so an expected text is the firing order of one update. Ids count up from
 * 0 in the order of scheduling, which the tests that name an id rely on.
 */
#include "Runtime/Manager/Schedule/ScheduleManager.h"
#include "Runtime/Manager/Schedule/ScheduleManagerExtensions.h"
#include "Tests/Support/EngineTest.h"

using namespace Zorvane;

namespace {

class ScheduleManagerTest : public EngineTest {
protected:
    IScheduleManager::Callback Note(char name) {
        return [this, name](IScheduleEntry&) { fired += name; };
    }

    /// What fires in one update.
    std::string Update(float delta) {
        timers->ProcessUpdate(delta);
        return std::exchange(fired, {});
    }

    std::shared_ptr<ScheduleManager> timers = std::make_shared<ScheduleManager>();
    std::string fired;
};

TEST_F(ScheduleManagerTest, ARepeatingTimerCatchesUpOneFiringAtATimeAndAOneShotFiresOnce) {
    timers->Schedule(0.5f, Note('r'));
    const auto once = timers->ScheduleOnce(1, Note('o'));
    EXPECT_EQ(Update(0.25f), "");
    // At 1.5 seconds the repeating timer owes three firings (0.5, 1 and 1.5) but gives one per
    // update, so two updates of zero length bring the rest.
    EXPECT_EQ(Update(1.25f), "ro");
    EXPECT_EQ(Update(0), "r");
    EXPECT_EQ(Update(0), "r");
    EXPECT_EQ(Update(0), "");
    EXPECT_TRUE(once->IsExpired());
    EXPECT_EQ(once->Elapsed(), 1.5f);
    EXPECT_EQ(once->Duration(), 1);
}

TEST_F(ScheduleManagerTest, ACallbackRemovesAtOnceAndSchedulesForTheNextUpdate) {
    timers->ScheduleOnce(0, [&](IScheduleEntry&) {
        timers->Remove(1);
        timers->Remove(2);  // Not given out yet, so it must not hit the next timer.
        timers->ScheduleOnce(0, Note('n'));
        timers->ScheduleOnce(0, Note('x'))->Clear();
    });
    timers->Schedule(0, Note('x'));
    EXPECT_EQ(Update(1), "");
    EXPECT_EQ(Update(1), "n");

    timers->ScheduleOnce(0, [&](IScheduleEntry&) {
        timers->Schedule(0, Note('x'));
        // Drops the timer added just above as well as the one still waiting for its turn in this
        // update.
        timers->Clear();
    });
    timers->Schedule(0, Note('x'));
    EXPECT_EQ(Update(1) + Update(1), "");
}

TEST_F(ScheduleManagerTest, ItWorksOnAfterACallbackHasThrown) {
    timers->ScheduleOnce(0, [&](IScheduleEntry&) {
        // Scheduled before the throw, so it must survive and fire ahead of b.
        timers->ScheduleOnce(0, Note('a'));
        throw std::runtime_error("broken");
    });
    EXPECT_THAT([&] { Update(1); }, ThrowsWith("broken"));
    timers->ScheduleOnce(0, Note('b'));
    EXPECT_EQ(Update(1), "ab");
}

TEST_F(ScheduleManagerTest, AViewClearsOnlyItsOwnTimersAndTimersMayOutliveEither) {
    auto view = ScheduleManagerExtensions::ToManaged(timers);
    const auto shared = timers->Schedule(0, Note('s'));
    view->Schedule(0, Note('x'));
    view->ScheduleOnce(0, Note('x'));
    view->Clear();
    view->ScheduleOnce(0, Note('v'));
    // Must fire nothing: if it were passed on, s would fire here and again below, giving "svs".
    view->ProcessUpdate(1);
    view.reset();
    EXPECT_EQ(Update(1), "sv");
    timers.reset();
    // The entry outlives its manager, so clearing it must cope with the manager being gone.
    shared->Clear();
}

TEST_F(ScheduleManagerTest, TimersCanBeAwaitedAndHandledById) {
    const auto task = ScheduleManagerExtensions::ScheduleOnceAsync(*timers, 2);
    ScheduleManagerExtensions::ScheduleUpdate(*timers,
                                              [&](int id, float delta) { fired += fmt::format("{}:{}", id, delta); });
    EXPECT_EQ(Update(1.5f), "1:1.5");
    EXPECT_FALSE(task.IsCompleted());
    Update(0.5f);
    EXPECT_EQ(task.Result()->Id(), 0);
}

}  // namespace
