#pragma once

#include "Runtime/Manager/Ads/AppLovin/AppLovinInitializer.h"
#include "Runtime/Manager/Consent/ConsentManagerConfig.h"

namespace Zorvane {

/// Takes the answer from the AppLovin MAX SDK, afresh each time.
class AppLovinConsentManager final : public IConsentManager {
public:
    static void Describe(Engine::TypeBuilder<AppLovinConsentManager>& type);

    explicit AppLovinConsentManager(std::shared_ptr<IAppLovinInitializer> appLovinInitializer);

    bool IsGdprConsent() const override;

    /// Completes when the SDK's start has ended, even if it did not succeed.
    Engine::Task<> Initialize() override;

private:
    std::shared_ptr<IAppLovinInitializer> _appLovinInitializer;
    std::optional<Engine::Task<>> _initializer;
};

namespace Internal {

class ScriptableAppLovinConsentManagerConfig final : public ScriptableConsentManagerConfig {
public:
    ServiceTypes DependentServices() const override { return TypesOf<IAppLovinInitializer>(); }
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;
};

}  // namespace Internal
}  // namespace Zorvane
