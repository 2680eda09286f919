/*
 * Accepts the whole analytics interface and discards what it is given. It keeps no state, so calls
 * may come in any order, and the trackers it hands out are null versions too.
 */
#pragma once

#include "Engine/Core/Type.h"
#include "Runtime/Manager/Analytics/IAnalyticsManager.h"
#include "Runtime/Manager/Analytics/Trackers/NullTrackers.h"

namespace Zorvane {

/// Reports nothing.
class NullAnalyticsManager : public IAnalyticsManager {
public:
    static void Describe(Engine::TypeBuilder<NullAnalyticsManager>& type) { type.Base<IAnalyticsManager>(); }

    Engine::Task<> Initialize(float) override { return {}; }
    void DisableAnalytics() override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void PushScreen(const std::string&) override {}
    // Pushed screens are not remembered, so this is false even right after a PushScreen, in line
    // with the interface's answer for an empty stack.
    bool PopScreen() override { return false; }
    void LogEvent(const std::string&, const AnalyticsParameters&) override {}
    void LogAdRevenue(const AdRevenue&, const std::string&, const AnalyticsParameters&) override {}

    // Like the other three factories, this returns a real object instead of a null pointer, so
    // callers can use the tracker without testing it.
    std::unique_ptr<IBannerAdTracker> CreateBannerAdTracker(AdFormat, const std::optional<std::string>&) override {
        return std::make_unique<Internal::NullBannerAdTracker>();
    }
    std::unique_ptr<IFullScreenAdTracker> CreateFullScreenAdTracker(AdFormat,
                                                                    const std::optional<std::string>&) override {
        return std::make_unique<Internal::NullFullScreenAdTracker>();
    }
    // The level is not kept: this call's reference to it ends with the call.
    std::unique_ptr<IPlayTracker> CreatePlayTracker(std::shared_ptr<ILevel>) override {
        return std::make_unique<Internal::NullPlayTracker>();
    }
    std::unique_ptr<IStoreTracker> CreateStoreTracker(const std::string&) override {
        return std::make_unique<Internal::NullStoreTracker>();
    }
};

}  // namespace Zorvane
