/*
 * Builds an ExtendAdsManager around the service of the configuration in _config. The wrapper's own
 * services and those of the wrapped configuration travel in one list, own ones first, which
 * DependentServices joins and CreateInitializer splits again. The initializer it returns starts
 * the wrapped service and then the wrapper.
 */
#include "Runtime/Manager/Ads/Extend/ExtendAdsManagerConfig.h"

#include "Engine/Content/Codec.h"
#include "Runtime/Manager/Ads/Extend/ExtendAdsManager.h"
#include "Runtime/Manager/Analytics/IAnalyticsManager.h"
#include "Runtime/Manager/Background/IBackgroundManager.h"
#include "Runtime/Manager/Dialog/IDialogManager.h"
#include "Runtime/Manager/PopUp/IPopUpManager.h"

using namespace Engine;

namespace Zorvane::Internal {
namespace {

// CreateInitializer reads these by position, 0 to 3, so a change of order or number here must be
// made there too.
ServiceTypes OwnServices() {
    return TypesOf<IAnalyticsManager, IBackgroundManager, IDialogManager, IPopUpManager>();
}

Task<> Start(std::shared_ptr<IServiceInitializer> inner, std::shared_ptr<IServiceInitializer> outer) {
    // The wrapper passes its calls on to the inner service, so that one finishes its start first.
    co_await inner->Initialize();
    co_await outer->Initialize();
}

}  // namespace

void ScriptableExtendAdsManagerConfig::Describe(TypeBuilder<ScriptableExtendAdsManagerConfig>& type) {
    type.Base<ScriptableAdsManagerConfig>()
        .Field("_config", &ScriptableExtendAdsManagerConfig::_config)
        .Field("_capDuration", &ScriptableExtendAdsManagerConfig::_capDuration)
        .Field("_showPopUp", &ScriptableExtendAdsManagerConfig::_showPopUp);
}

ServiceTypes ScriptableExtendAdsManagerConfig::DependentServices() const {
    ServiceTypes types = OwnServices();
    std::ranges::copy(Inner().DependentServices(), std::back_inserter(types));
    return types;
}

std::vector<std::string> ScriptableExtendAdsManagerConfig::MissingPackages() const {
    // An asset without _config reports no packages, whereas Inner would throw.
    return _config ? _config->MissingPackages() : std::vector<std::string>();
}

std::unique_ptr<IServiceInitializer> ScriptableExtendAdsManagerConfig::CreateInitializer(const Services& services) {
    // Of seven services the first four are the wrapper's and the last three go to the inner
    // configuration. The minimum keeps the split inside a list that is too short.
    const auto ownCount = std::min(std::ssize(OwnServices()), std::ssize(services));
    const std::shared_ptr inner = Inner().CreateInitializer(Services(services.begin() + ownCount, services.end()));
    const std::shared_ptr outer = InitializerOf(
        std::make_shared<ExtendAdsManager>(inner->Instance().As<IAdsManager>(), services.at(0).As<IAnalyticsManager>(),
                                           services.at(1).As<IBackgroundManager>(), services.at(2).As<IDialogManager>(),
                                           services.at(3).As<IPopUpManager>(), _capDuration, _showPopUp));
    // Exposes the wrapper as the service, but its start runs both initializers.
    return std::make_unique<ServiceInitializer>(outer->Instance(), std::bind_front(Start, inner, outer));
}

ScriptableAdsManagerConfig& ScriptableExtendAdsManagerConfig::Inner() const {
    if (!_config) {
        throw std::logic_error("The extended ads configuration has no _config");
    }
    return *_config;
}

}  // namespace Zorvane::Internal
