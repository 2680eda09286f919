/*
 * Presents a list of analytics managers as a single one, so callers need not know how many there
 * are. The list is set at construction and each method walks it in full; where a method returns
 * something, the separate answers are merged.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Type.h"
#include "Runtime/Manager/Analytics/IAnalyticsManager.h"

namespace Zorvane {

/// Passes every call to several managers, in their order.
class MultiAnalyticsManager : public IAnalyticsManager {
public:
    static void Describe(Engine::TypeBuilder<MultiAnalyticsManager>& type);

    // The list may be empty, in which case calls do nothing and PopScreen answers false. Its
    // entries are dereferenced without a test, so none may be null.
    explicit MultiAnalyticsManager(std::vector<std::shared_ptr<IAnalyticsManager>> items);

    Engine::Task<> Initialize(float timeOut) override;
    void DisableAnalytics() override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void PushScreen(const std::string& screenName) override;
    // True when at least one manager had a screen to pop.
    bool PopScreen() override;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void LogAdRevenue(const AdRevenue& revenue, const std::string& country,
                      const AnalyticsParameters& parameters) override;
    std::unique_ptr<IBannerAdTracker> CreateBannerAdTracker(AdFormat format,
                                                            const std::optional<std::string>& placement) override;
    std::unique_ptr<IFullScreenAdTracker> CreateFullScreenAdTracker(
        AdFormat format, const std::optional<std::string>& placement) override;
    std::unique_ptr<IPlayTracker> CreatePlayTracker(std::shared_ptr<ILevel> level) override;
    std::unique_ptr<IStoreTracker> CreateStoreTracker(const std::string& placement) override;

private:
    // Shared ownership keeps the managers alive as long as this object, even if their creator lets
    // them go.
    std::vector<std::shared_ptr<IAnalyticsManager>> _items;
};

}  // namespace Zorvane
