#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Runtime/Manager/Analytics/IAnalyticsManager.h"
#include "Runtime/Manager/Analytics/Rules/IAnalyticsTransformers.h"
#include "Runtime/Manager/Consent/IConsentManager.h"
#include "Runtime/Manager/Firebase/IFirebaseInitializer.h"

namespace Zorvane {

class IFirebaseAnalyticsManagerConfig : public IAnalyticsRulesConfig {
public:
    virtual bool IsLogScreenEnabled() const = 0;
    virtual bool IsLogAdRevenueEnabled() const = 0;

    /// Changes nothing yet: AdMob's impressions are reported like any other.
    virtual bool IsLogAdMobRevenueEnabled() const = 0;

    /// Empty for the standard event.
    virtual std::optional<std::string> CustomAdRevenueEvent() const = 0;
};

namespace FirebaseAnalyticsManager {

/// Builds an analytics service over Firebase. Its switches start as the configuration's, or off without one.
class Builder : public IFirebaseAnalyticsManagerConfig {
public:
    /// The configuration must outlive the builder.
    explicit Builder(const IFirebaseAnalyticsManagerConfig* config = nullptr);

    std::shared_ptr<IAnalyticsManager> Build() const;

    bool IsLogScreenEnabled() const override { return isLogScreenEnabled; }
    bool IsLogAdRevenueEnabled() const override { return isLogAdRevenueEnabled; }
    bool IsLogAdMobRevenueEnabled() const override { return isLogAdMobRevenueEnabled; }
    std::optional<std::string> CustomAdRevenueEvent() const override { return customAdRevenueEvent; }
    std::unique_ptr<IAnalyticsPropertyTransformer> CreatePropertyTransformer() const override;
    std::unique_ptr<IAnalyticsEventTransformer> CreateEventTransformer() const override;
    std::unique_ptr<IAnalyticsParameterTransformer> CreateParameterTransformer() const override;

    bool isLogScreenEnabled = false;
    bool isLogAdRevenueEnabled = false;
    bool isLogAdMobRevenueEnabled = false;
    std::optional<std::string> customAdRevenueEvent;
    std::shared_ptr<IConsentManager> consentManager;            ///< Without one, consent is taken as given.
    std::shared_ptr<IFirebaseInitializer> firebaseInitializer;  ///< Required.

private:
    const IFirebaseAnalyticsManagerConfig* _config;
};

}  // namespace FirebaseAnalyticsManager
}  // namespace Zorvane
