#pragma once

#include <memory>
#include <vector>

#include "Runtime/Manager/Analytics/AnalyticsManagerConfig.h"
#include "Runtime/Manager/Analytics/Config/RuleLists.h"
#include "Runtime/Manager/Analytics/ExtendAnalyticsManager.h"

// The assets that are built around other analytics assets, and need and lack whatever those do.
namespace Zorvane::Internal {

/// Reports to several backends.
class ScriptableMultiAnalyticsManagerConfig final : public ScriptableAnalyticsManagerConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableMultiAnalyticsManagerConfig>& type);

    ServiceTypes DependentServices() const override;
    std::vector<std::string> MissingPackages() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;

private:
    void Validate() const;

    std::vector<std::shared_ptr<ScriptableAnalyticsManagerConfig>> _configs;
};

/// What the assets around a single other one share.
class ScriptableWrapperAnalyticsManagerConfig : public ScriptableAnalyticsManagerConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableWrapperAnalyticsManagerConfig>& type);

    ServiceTypes DependentServices() const override;
    std::vector<std::string> MissingPackages() const override;

protected:
    /// Throws when the asset names none.
    IServiceConfig& Inner() const;

private:
    std::shared_ptr<ScriptableAnalyticsManagerConfig> _config;
};

/// Builds its manager once, however many lists name it.
class ScriptableOnceAnalyticsManagerConfig final : public ScriptableWrapperAnalyticsManagerConfig {
public:
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;

private:
    std::shared_ptr<IServiceInitializer> _initializer;
};

/// Puts rules, and switches for screens and revenue, in front of a manager.
class ScriptableExtendAnalyticsManager final : public ScriptableWrapperAnalyticsManagerConfig,
                                               public RuleLists<IExtendAnalyticsManagerConfig> {
public:
    static void Describe(Engine::TypeBuilder<ScriptableExtendAnalyticsManager>& type);

    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;

    bool IsLogScreenEnabled() const override { return _isLogScreenEnabled; }
    bool IsLogRevenueEnabled() const override { return _isLogRevenueEnabled; }
    bool UseCustomAdRevenueEvent() const override { return _useCustomAdRevenueEvent; }
    std::string CustomAdRevenueEvent() const override { return _customAdRevenueEvent; }

private:
    bool _isLogScreenEnabled = false;
    bool _isLogRevenueEnabled = false;
    bool _useCustomAdRevenueEvent = false;
    std::string _customAdRevenueEvent;
};

}  // namespace Zorvane::Internal
