/*
 * Answers the consent question from the AppLovin MAX SDK and ties its own readiness to the shared
 * start of that SDK.
 */
#include "Runtime/Manager/Ads/AppLovin/AppLovinConsentManager.h"

#include "Platform/Ads/MaxSdk.h"
#include "Runtime/Core/MakeInitializer.h"

namespace Zorvane {

void AppLovinConsentManager::Describe(Engine::TypeBuilder<AppLovinConsentManager>& type) {
    type.Base<IConsentManager>();
}

AppLovinConsentManager::AppLovinConsentManager(std::shared_ptr<IAppLovinInitializer> appLovinInitializer)
    : _appLovinInitializer(std::move(appLovinInitializer)) {
    // Tests the member, since the parameter has been moved from and is null by now.
    if (!_appLovinInitializer) {
        throw std::invalid_argument("Missing AppLovin initializer");
    }
}

bool AppLovinConsentManager::IsGdprConsent() const {
    return Platform::AppLovin::MaxSdk::HasUserConsent();
}

Engine::Task<> AppLovinConsentManager::Initialize() {
    // Keeps the first task, so repeated calls await the same start; its bool result is dropped.
    if (!_initializer) {
        _initializer = _appLovinInitializer->Initialize();
    }
    return *_initializer;
}

std::unique_ptr<IServiceInitializer> Internal::ScriptableAppLovinConsentManagerConfig::CreateInitializer(
    const Services& services) {
    return MakeInitializer<AppLovinConsentManager>(services.at(0).As<IAppLovinInitializer>());
}

}  // namespace Zorvane
