#pragma once

#include <memory>

#include "Runtime/Core/ServiceConfig.h"

namespace Zorvane {

class IAnalyticsManager;
class IAudioManager;
class IBackgroundManager;
class IConsentManager;
class ILogManager;

namespace Internal {

/// The services that an ads service needs whatever its network: the common part of the builders.
struct AdsServices {
    /// The four, in the order in which `Take` expects them at the head of its list.
    static ServiceTypes Types();
    void Take(const Services& services);

    /// A copy in which the missing ones do nothing, or only log.
    AdsServices WithDefaults() const;

    /// Throws for the first that is missing.
    void Require() const;

    std::shared_ptr<IAnalyticsManager> analyticsManager;
    std::shared_ptr<IAudioManager> audioManager;
    std::shared_ptr<IBackgroundManager> backgroundManager;
    std::shared_ptr<IConsentManager> consentManager;
};

/// The ads' own log service, already started. It writes to the engine log, not into crash reports.
std::shared_ptr<ILogManager> CreateAdsLog();

}  // namespace Internal
}  // namespace Zorvane
