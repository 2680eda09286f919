/*
 * Lets one tracker drive several, so the code that plays a level or shows an ad holds a single
 * object. Each override hands its own interface method to a shared loop, which calls it on every
 * owned tracker from first to last. No state is kept here besides the list, so rules such as
 * disposing only once rest with the trackers inside.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Runtime/Manager/Analytics/Trackers/ITrackers.h"

namespace Zorvane::Internal {

/// Passes every step to the trackers of several managers, in their order.
template <class Tracker>
class MultiTracker : public Tracker {
public:
    explicit MultiTracker(std::vector<std::unique_ptr<Tracker>> items) : _items(std::move(items)) {}

    void Dispose() override { Forward(&Tracker::Dispose); }

protected:
    // Arguments are taken as const references and not moved on, because the same values must still
    // be intact for the next tracker. Unlike a transformer chain, no result can end the loop
    // early, but an exception would keep the step from the remaining trackers.
    void Forward(auto method, const auto&... arguments) {
        for (const auto& item : _items) {
            (*item.*method)(arguments...);
        }
    }

private:
    // Entries must not be null; an empty list turns every step into a no-op.
    std::vector<std::unique_ptr<Tracker>> _items;
};

using MultiStoreTracker = MultiTracker<IStoreTracker>;
using MultiBannerAdTracker = MultiTracker<IBannerAdTracker>;

class MultiFullScreenAdTracker : public MultiTracker<IFullScreenAdTracker> {
public:
    using MultiTracker::MultiTracker;

    void Begin() override { Forward(&IFullScreenAdTracker::Begin); }
    void End(AdResult result, const std::optional<std::string>& message) override {
        Forward(&IFullScreenAdTracker::End, result, message);
    }
};

class MultiPlayTracker : public MultiTracker<IPlayTracker> {
public:
    using MultiTracker::MultiTracker;

    void ProcessUpdate(float delta) override { Forward(&IPlayTracker::ProcessUpdate, delta); }
    void Start() override { Forward(&IPlayTracker::Start); }
    void Die(std::optional<Engine::Vector2> position, const Reason& reason) override {
        Forward(&IPlayTracker::Die, position, reason);
    }
    void Revive(const Reason& reason) override { Forward(&IPlayTracker::Revive, reason); }
    void Quit(const Reason& reason) override { Forward(&IPlayTracker::Quit, reason); }
    void Fail(const Reason& reason) override { Forward(&IPlayTracker::Fail, reason); }
    void Complete(const Reason& reason) override { Forward(&IPlayTracker::Complete, reason); }
    void AddStep(const std::string& step) override { Forward(&IPlayTracker::AddStep, step); }
};

}  // namespace Zorvane::Internal
