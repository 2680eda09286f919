/*
 * Declares the settings interfaces and assets of five vendor backends. An asset takes its
 * dependencies and package handling from VendorAnalyticsConfig and names the package it needs. The
 * Adjust, AppsFlyer and Falcon assets also implement a settings interface over their stored
 * fields. None of the classes creates an initializer itself; that is left to the bases.
 */
#pragma once

#include <optional>
#include <string>

#include "Runtime/Manager/Analytics/AnalyticsManagerConfig.h"
#include "Runtime/Manager/Analytics/Config/RuleLists.h"
#include "Runtime/Manager/Common/MissingPackageConfig.h"
#include "Runtime/Manager/Consent/IConsentManager.h"

// The settings of the backends whose packages this build lacks.
namespace Zorvane {

// Inherits the requirement for event and parameter transformers, which EventRuleLists fulfils for
// the asset below.
class IAdjustAnalyticsManagerConfig : public IAnalyticsEventRulesConfig {
public:
    virtual std::string AppToken() const = 0;
    virtual bool IsSandbox() const = 0;
    virtual bool IsBackgroundTrackingEnabled() const = 0;
    virtual bool IsLogAdRevenueEnabled() const = 0;
};

// The id is optional here while the key is a plain string, so a reader has to handle an absent id
// but gets no such signal for a blank key.
class IAppsFlyerAnalyticsManagerConfig : public IAnalyticsEventRulesConfig {
public:
    virtual std::string DevKey() const = 0;

    /// Empty when it is left blank.
    virtual std::optional<std::string> AppId() const = 0;
    virtual bool IsDebug() const = 0;
    virtual bool IsLogAdRevenueEnabled() const = 0;
};

// Stands alone, without the base for event rules, and therefore declares its own virtual
// destructor.
class IFalconAnalyticsManagerConfig {
public:
    virtual ~IFalconAnalyticsManagerConfig() = default;

    virtual bool IsManualInitialization() const = 0;
};

namespace Internal {

// The common base of the vendor assets. DependentServices is final, so they all ask for the
// consent manager and nothing else; a vendor that needs another service cannot simply override it.
class VendorAnalyticsConfig : public MissingPackageConfig<ScriptableAnalyticsManagerConfig> {
public:
    ServiceTypes DependentServices() const final { return TypesOf<IConsentManager>(); }
};

// VendorAnalyticsConfig makes it an asset, and EventRuleLists makes it the settings with their
// rules. Describe must cover both parts.
class ScriptableAdjustAnalyticsManagerConfig final : public VendorAnalyticsConfig,
                                                     public EventRuleLists<IAdjustAnalyticsManagerConfig> {
public:
    static void Describe(Engine::TypeBuilder<ScriptableAdjustAnalyticsManagerConfig>& type);

    // The identifier of the package this backend needs, as a list because a wrapping config joins
    // the lists of several assets.
    std::vector<std::string> MissingPackages() const override { return {"com.zorvane.adjust"}; }
    std::string AppToken() const override { return _appToken; }
    bool IsSandbox() const override { return _isSandbox; }
    bool IsBackgroundTrackingEnabled() const override { return _isBackgroundTrackingEnabled; }
    bool IsLogAdRevenueEnabled() const override { return _logAdRevenue; }

private:
    // Plain asset data, returned unchanged by the getters above.
    std::string _appToken;
    bool _isSandbox = false;
    bool _isBackgroundTrackingEnabled = false;
    bool _logAdRevenue = false;
};

// Differs from the Adjust asset in that one getter is not a plain read: AppId turns blank text
// into nullopt.
class ScriptableAppsFlyerAnalyticsManagerConfig final : public VendorAnalyticsConfig,
                                                        public EventRuleLists<IAppsFlyerAnalyticsManagerConfig> {
public:
    static void Describe(Engine::TypeBuilder<ScriptableAppsFlyerAnalyticsManagerConfig>& type);

    std::vector<std::string> MissingPackages() const override { return {"com.zorvane.appsflyer"}; }
    std::string DevKey() const override { return _devKey; }
    std::optional<std::string> AppId() const override;
    bool IsDebug() const override { return _isDebug; }
    bool IsLogAdRevenueEnabled() const override { return _logAdRevenue; }

private:
    std::string _devKey;
    std::string _appId;
    bool _isDebug = false;
    bool _logAdRevenue = false;
};

// Implements its settings interface directly, as there are no rules to hold.
class ScriptableFalconAnalyticsManagerConfig final : public VendorAnalyticsConfig,
                                                     public IFalconAnalyticsManagerConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableFalconAnalyticsManagerConfig>& type);

    std::vector<std::string> MissingPackages() const override { return {"com.zorvane.falcon"}; }
    bool IsManualInitialization() const override { return _manualInitialization; }

private:
    bool _manualInitialization = false;
};

// Has no settings interface, so its ids are reached through Describe and not through getters.
class ScriptableKochavaAnalyticsManagerConfig final : public VendorAnalyticsConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableKochavaAnalyticsManagerConfig>& type);

    std::vector<std::string> MissingPackages() const override { return {"com.zorvane.kochava"}; }

private:
    // One id for each platform; no choice between them is made here.
    std::string _androidGuid;
    std::string _iosGuid;
};

// Built like the Kochava asset, with a key for each platform in place of the ids.
class ScriptableTenjinAnalyticsManagerConfig final : public VendorAnalyticsConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableTenjinAnalyticsManagerConfig>& type);

    std::vector<std::string> MissingPackages() const override { return {"com.zorvane.tenjin"}; }

private:
    std::string _androidSdkKey;
    std::string _iosSdkKey;
};

}  // namespace Internal
}  // namespace Zorvane
