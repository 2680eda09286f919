/*
 * Gathers the four services an ads manager works with, and either fills the gaps with defaults or
 * rejects them.
 */
#include "Runtime/Manager/Ads/Common/Internal/AdsServices.h"

#include <stdexcept>

#include "Runtime/Manager/Analytics/EngineAnalyticsManager.h"
#include "Runtime/Manager/Audio/NullAudioManager.h"
#include "Runtime/Manager/Background/IBackgroundManager.h"
#include "Runtime/Manager/Consent/NullConsentManager.h"
#include "Runtime/Manager/Log/EngineLogManager.h"

namespace Zorvane::Internal {

ServiceTypes AdsServices::Types() {
    return TypesOf<IAnalyticsManager, IAudioManager, IBackgroundManager, IConsentManager>();
}

// The indices follow the order in Types; AppLovinServices continues at 4, so a new common service
// shifts its indices.
void AdsServices::Take(const Services& services) {
    analyticsManager = services.at(0).As<IAnalyticsManager>();
    audioManager = services.at(1).As<IAudioManager>();
    backgroundManager = services.at(2).As<IBackgroundManager>();
    consentManager = services.at(3).As<IConsentManager>();
}

// Builds a new value and leaves this one as it was. With only audioManager set, that pointer is
// kept and the other three are replaced.
AdsServices AdsServices::WithDefaults() const {
    return {analyticsManager ? analyticsManager : EngineAnalyticsManager::Builder().Build(),
            audioManager ? audioManager : std::make_shared<NullAudioManager>(),
            backgroundManager ? backgroundManager : std::make_shared<NullBackgroundManager>(),
            consentManager ? consentManager : std::make_shared<NullConsentManager>()};
}

// Stops at the first null, so with two missing only the earlier is named.
void AdsServices::Require() const {
    if (!analyticsManager) {
        throw std::invalid_argument("Missing analytics manager");
    }
    if (!audioManager) {
        throw std::invalid_argument("Missing audio manager");
    }
    if (!backgroundManager) {
        throw std::invalid_argument("Missing background manager");
    }
    if (!consentManager) {
        throw std::invalid_argument("Missing consent manager");
    }
}

std::shared_ptr<ILogManager> CreateAdsLog() {
    // Each call makes a new manager, with stack traces off.
    auto logManager = EngineLogManager::Builder{.isStackTraceEnabled = false}.Build();
    logManager->Initialize(0);  // The engine log answers at once.
    return logManager;
}

}  // namespace Zorvane::Internal
