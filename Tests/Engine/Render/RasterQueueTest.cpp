/*
 * Checks in which order a queue of picture jobs runs them on its threads: jobs for now, jobs for
 * later under a cap, parts shared out by a running job, and cancelled jobs. Gates hold jobs at a
 * known point and tallies tell when enough have arrived, so the tests rarely depend on timing. The
 * usual course is to fill the threads, change something with WantNow or Cancel, look at what ran,
 * then open the gate and wait for the rest.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Engine/Render/RasterQueue.h"

using namespace Engine;

namespace {

using namespace std::chrono_literals;

/// Long enough for any thread to get its turn: only a fault waits this long.
constexpr auto Patience = 10s;

/// Holds back whatever waits at it until it opens.
class Gate {
public:
    // May be called once only, as a promise throws when it is set a second time.
    void Open() { _promise.set_value(); }
    void Wait() const { _opened.wait(); }

private:
    std::promise<void> _promise;
    // Declared after the promise, since members are initialised in that order. Being shared, it
    // lets many jobs wait at one gate.
    std::shared_future<void> _opened = _promise.get_future().share();
};

/// A count that a test can wait to reach.
class Tally {
public:
    // The count and the log change under one lock, so the log has an entry for each count, in the
    // order of arrival.
    void Add(std::string_view what = {}) {
        const std::scoped_lock lock(_mutex);
        ++_count;
        _log.emplace_back(what);
        _changed.notify_all();
    }
    bool Reaches(int count) {
        std::unique_lock lock(_mutex);
        // The condition is tested before waiting too, so arrivals that came earlier are not
        // missed. It answers false once patience runs out.
        return _changed.wait_for(lock, Patience, [&] { return _count >= count; });
    }
    int Count() {
        const std::scoped_lock lock(_mutex);
        return _count;
    }
    std::vector<std::string> Log() {
        const std::scoped_lock lock(_mutex);
        return _log;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    int _count = 0;
    std::vector<std::string> _log;
};

/// Jobs that count their start, then wait until the gate opens.
std::vector<RasterQueue::Job> AtTheGate(RasterQueue& queue, const Gate& gate, std::size_t count, RasterQueue::When when,
                                        Tally* started = nullptr) {
    std::vector<RasterQueue::Job> jobs;
    jobs.reserve(count);
    for (std::size_t job = 0; job < count; ++job) {
        // The jobs keep a reference to the gate and a pointer to the tally. The tests declare both
        // before the queue, so they outlive it.
        jobs.push_back(queue.Add(
            [&gate, started] {
                if (started) {
                    started->Add();
                }
                gate.Wait();
                return Texture2D({1, 1});
            },
            when));
    }
    return jobs;
}

void WaitForAll(std::vector<RasterQueue::Job>& jobs) {
    for (RasterQueue::Job& job : jobs) {
        job.picture.wait();
    }
}

TEST(RasterQueueTest, AJobForLaterThatIsWantedNowIsDoneWithoutWaitingForTheOthersForLater) {
    Gate gate;
    RasterQueue queue({.threads = 3, .later = 2});
    // More than may run at once for later, so that some wait in the queue.
    std::vector<RasterQueue::Job> others = AtTheGate(queue, gate, 4, RasterQueue::Later);
    // Two of the four others hold both places for later and two wait in the queue, so this one is
    // fifth in line while the third thread stays free for jobs wanted now.
    RasterQueue::Job wanted = queue.Add([] { return Texture2D({2, 1}); }, RasterQueue::Later);
    EXPECT_EQ(wanted.picture.wait_for(50ms), std::future_status::timeout);

    queue.WantNow(wanted.number);
    EXPECT_EQ(wanted.picture.wait_for(Patience), std::future_status::ready);
    // The gate is still shut, so the wanted job cannot have ended by the others making room.
    EXPECT_EQ(others.back().picture.wait_for(0s), std::future_status::timeout);
    gate.Open();
    EXPECT_EQ(wanted.picture.get().Width(), 2);
    WaitForAll(others);
}

TEST(RasterQueueTest, WhatAFrameWantsBeginsWhileJobsForLaterFillTheirCap) {
    struct Case {
        RasterQueue::Limits limits;
        int cap;  ///< How many jobs for later run at once.
    };
    // The last two cases go past what can be kept. With 5 threads and 9 for later, one thread must
    // stay free, so 4 run; with 0 and 0, one job for later still runs, and the job for now still
    // gets its turn.
    for (const auto& [limits, cap] : {Case{{2, 1}, 1}, Case{{4, 3}, 3}, Case{{5, 9}, 4}, Case{{0, 0}, 1}}) {
        SCOPED_TRACE(testing::Message() << limits.threads << " threads, " << limits.later << " for later");
        Gate gate;
        Tally started;
        RasterQueue queue(limits);
        std::vector<RasterQueue::Job> later = AtTheGate(queue, gate, 6, RasterQueue::Later, &started);
        ASSERT_TRUE(started.Reaches(cap));

        RasterQueue::Job now = queue.Add([] { return Texture2D({2, 1}); });
        EXPECT_EQ(now.picture.wait_for(Patience), std::future_status::ready);
        // The thread that did the job for now took no job for later afterwards, as their cap is
        // still full.
        EXPECT_EQ(started.Count(), cap);
        gate.Open();
        WaitForAll(later);
        EXPECT_EQ(started.Count(), 6);
    }
}

TEST(RasterQueueTest, ABegunJobForLaterThatIsWantedNowHasTheRestOfItsShareDoneBeforeTheJobsForLaterAheadOfIt) {
    Gate toShare;
    Gate firstPart;
    Tally shared;
    Tally done;
    std::promise<void> begun;
    std::promise<void> firstPartBegun;
    // The one job for later at a time: its helpers may run only once it is wanted now.
    RasterQueue queue({.threads = 2, .later = 1});
    RasterQueue::Job sharing = queue.Add(
        [&] {
            begun.set_value();
            toShare.Wait();
            queue.Share(4, [&](int part) {
                // Part 0 is held so that the share cannot end while the other three parts are
                // watched.
                if (part == 0) {
                    firstPartBegun.set_value();
                    firstPart.Wait();
                }
                done.Add(fmt::format("part {}", part));
            });
            return Texture2D({3, 1});
        },
        RasterQueue::Later);
    // The job must have begun, and so hold the only place for later, before the next two are
    // added. Otherwise one of them could start first.
    begun.get_future().wait();
    std::vector<RasterQueue::Job> ahead;
    for (const char* name : {"first", "second"}) {
        ahead.push_back(queue.Add(
            [&done, name] {
                done.Add(name);
                return Texture2D({1, 1});
            },
            RasterQueue::Later));
    }
    toShare.Open();  // Its helpers go in the queue behind the two.
    firstPartBegun.get_future().wait();

    // Until now the second thread stood idle, for helpers and jobs alike were for later. Now it
    // may take parts 1 to 3, which makes the three entries awaited next.
    queue.WantNow(sharing.number);
    EXPECT_TRUE(done.Reaches(3));
    firstPart.Open();
    EXPECT_EQ(sharing.picture.get().Width(), 3);
    WaitForAll(ahead);
    const std::vector<std::string> log = done.Log();
    ASSERT_EQ(log.size(), 6);
    EXPECT_THAT(std::vector(log.begin(), log.begin() + 3), testing::UnorderedElementsAre("part 1", "part 2", "part 3"));
    // The order of the last three is left open, as part 0 is released while the two other jobs may
    // already be running.
    EXPECT_THAT(log, testing::IsSupersetOf({"part 0", "first", "second"}));
}

TEST(RasterQueueTest, ABegunJobThatIsCancelledBeginsNoPartOfItsShareAfterTheCancel) {
    struct Case {
        const char* name;
        RasterQueue::When when;
        RasterQueue::Limits limits;
        int begunBefore;  ///< Parts that have begun when it is cancelled.
    };
    // Alone, the job has the single place for later, so one part of 8 begins and holds it. For
    // now, it and its helpers fill all three threads with a part each.
    for (const auto& [name, when, limits, begunBefore] : {
             Case{"alone, for later", RasterQueue::Later, {2, 1}, 1},
             Case{"with helpers, for now", RasterQueue::Now, {3, 2}, 3},
         }) {
        SCOPED_TRACE(name);
        Gate gate;
        Tally begun;
        RasterQueue queue(limits);
        RasterQueue::Job job = queue.Add(
            [&] {
                queue.Share(8, [&](int) {
                    begun.Add();
                    gate.Wait();
                });
                return Texture2D({1, 1});
            },
            when);
        ASSERT_TRUE(begun.Reaches(begunBefore));

        queue.Cancel(job.number);
        // Opened only after the cancel, so the parts that were held go on and any part begun from
        // here on would raise the count.
        gate.Open();
        EXPECT_THROW(job.picture.get(), std::future_error);
        EXPECT_EQ(begun.Count(), begunBefore);
        // The threads it had are free again, also for later.
        RasterQueue::Job after = queue.Add([] { return Texture2D({4, 1}); }, RasterQueue::Later);
        EXPECT_EQ(after.picture.get().Width(), 4);
    }
}

TEST(RasterQueueTest, AShareIsDoneWithoutWaitingForItsHelpersToBeginAndThrowsItsPartsFailureOnceAllAreDone) {
    Gate gate;
    RasterQueue queue({.threads = 3, .later = 1});
    // Every thread waits at the gate.
    std::vector<RasterQueue::Job> busy = AtTheGate(queue, gate, 3, RasterQueue::Now);
    constexpr int Parts = 8;
    std::vector<int> done(Parts, 0);
    // The gate is still shut, so the calling thread does all 8 parts itself. Each part has an
    // element of its own, so the counts need no lock.
    queue.Share(Parts, [&](int part) { ++done.at(part); });
    EXPECT_EQ(done, std::vector(Parts, 1));

    std::atomic<int> ran = 0;
    EXPECT_THAT(
        [&] {
            // Part 3 throws, yet the other seven still run before the failure reaches the caller,
            // so the count comes to 8.
            queue.Share(Parts, [&](int part) {
                ++ran;
                if (part == 3) {
                    throw std::runtime_error("part 3");
                }
            });
        },
        testing::ThrowsMessage<std::runtime_error>("part 3"));
    EXPECT_EQ(ran, Parts);
    gate.Open();
    WaitForAll(busy);
}

TEST(RasterQueueTest, AJobDroppedBeforeItBeginsNeverRuns) {
    Gate gate;
    RasterQueue queue({.threads = 2, .later = 1});
    std::vector<RasterQueue::Job> busy = AtTheGate(queue, gate, 2, RasterQueue::Now);
    // Atomic, since a thread of the queue would write it while the test reads it.
    std::atomic<bool> ran = false;
    RasterQueue::Job dropped = queue.Add([&] {
        ran = true;
        return Texture2D({1, 1});
    });
    // Both threads are taken by jobs held at the gate, so this job is still in the queue when it
    // is cancelled. Its promise is given up unset, which the future reports as an error.
    queue.Cancel(dropped.number);
    EXPECT_THROW(dropped.picture.get(), std::future_error);
    gate.Open();
    WaitForAll(busy);
    RasterQueue::Job after = queue.Add([] { return Texture2D({4, 1}); });
    EXPECT_EQ(after.picture.get().Width(), 4);  // Every job before it has been taken.
    EXPECT_FALSE(ran);
}

}  // namespace
