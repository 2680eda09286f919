/*
 * Gives callers a tracker they can drive as usual when nothing should be recorded. Each step has
 * an empty body and no state is kept, so calls may come in any order and any number.
 */
#pragma once

#include "Runtime/Manager/Analytics/Trackers/ITrackers.h"

// Trackers that do nothing.
namespace Zorvane::Internal {

class NullPlayTracker : public IPlayTracker {
public:
    void ProcessUpdate(float) override {}
    void Start() override {}
    void Die(std::optional<Engine::Vector2>, const Reason&) override {}
    void Revive(const Reason&) override {}
    void Quit(const Reason&) override {}
    void Fail(const Reason&) override {}
    void Complete(const Reason&) override {}
    void AddStep(const std::string&) override {}
    void Dispose() override {}
};

class NullFullScreenAdTracker : public IFullScreenAdTracker {
public:
    void Begin() override {}
    void End(AdResult, const std::optional<std::string>&) override {}
    void Dispose() override {}
};

// `Dispose` is the only step the store and banner interfaces have, so overriding it is enough to
// make these classes concrete.
class NullStoreTracker : public IStoreTracker {
public:
    void Dispose() override {}
};

class NullBannerAdTracker : public IBannerAdTracker {
public:
    void Dispose() override {}
};

}  // namespace Zorvane::Internal
