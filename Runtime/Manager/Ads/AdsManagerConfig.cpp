/*
 * Implements the configuration assets that fill the ads slot of the service list. The shared base
 * names the service and builds an initializer around a manager. The platform asset holds no
 * settings of its own for a network: it resolves another configuration and forwards each question
 * to it.
 */
#include "Runtime/Manager/Ads/AdsManagerConfig.h"

#include "Runtime/Manager/Analytics/IAnalyticsManager.h"
#include "Runtime/Manager/Audio/IAudioManager.h"
#include "Runtime/Manager/Background/IBackgroundManager.h"
#include "Runtime/Manager/Platform/IPlatformManager.h"

using namespace Engine;

namespace Zorvane::Internal {

void ScriptableAdsManagerConfig::Describe(TypeBuilder<ScriptableAdsManagerConfig>& type) {
    type.Base<ScriptableServiceConfig>();
}

const Type& ScriptableAdsManagerConfig::Service() const {
    return TypeOf<IAdsManager>();
}

std::unique_ptr<IServiceInitializer> ScriptableAdsManagerConfig::InitializerOf(std::shared_ptr<IAdsManager> manager) {
    // The manager is not initialized here but when the initializer runs the lambda, which shares
    // ownership of it.
    return std::make_unique<ServiceInitializer>(manager, [manager] { return manager->Initialize(StartTimeOut, {}); });
}

// Nothing is trimmed: "" and "  " give no id, while " ab " comes back with its spaces.
std::optional<std::string> ScriptableAdsManagerConfig::ParseAdId(const std::string& id) {
    return id.find_first_not_of(" \t\n\v\f\r") == std::string::npos ? std::nullopt : std::optional(id);
}

void ScriptablePlatformAdsManagerConfig::Describe(TypeBuilder<ScriptablePlatformAdsManagerConfig>& type) {
    type.Base<ScriptableAdsManagerConfig>();
    DescribeFields(type);
}

ServiceTypes ScriptablePlatformAdsManagerConfig::DependentServices() const {
    return RequireChosen()->DependentServices();
}

// Unlike its two neighbours, this accepts a platform without a configuration and then reports no
// packages, so it can be asked before one is set.
std::vector<std::string> ScriptablePlatformAdsManagerConfig::MissingPackages() const {
    const Config chosen = Chosen();
    return chosen ? chosen->MissingPackages() : std::vector<std::string>();
}

std::unique_ptr<IServiceInitializer> ScriptablePlatformAdsManagerConfig::CreateInitializer(const Services& services) {
    return RequireChosen()->CreateInitializer(services);
}

// Resolves afresh on each call and may return null.
ScriptablePlatformAdsManagerConfig::Config ScriptablePlatformAdsManagerConfig::Chosen() const {
    return Resolver().Resolve();
}

// Turns a missing configuration into an exception that names the cause, where the callers would
// otherwise dereference null.
ScriptablePlatformAdsManagerConfig::Config ScriptablePlatformAdsManagerConfig::RequireChosen() const {
    Config chosen = Chosen();
    if (!chosen) {
        throw std::logic_error("No ads configuration is set for this platform");
    }
    return chosen;
}

// Lists interfaces only, so the dependencies can be told without the package itself.
ServiceTypes ScriptableCrazyGamesAdsManagerConfig::DependentServices() const {
    return TypesOf<IAnalyticsManager, IAudioManager, IBackgroundManager, IPlatformManager>();
}

std::vector<std::string> ScriptableCrazyGamesAdsManagerConfig::MissingPackages() const {
    return {"com.zorvane.crazygames"};
}

}  // namespace Zorvane::Internal
