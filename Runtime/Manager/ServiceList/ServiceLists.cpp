#include "Runtime/Manager/ServiceList/ServiceLists.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "Engine/Content/Codec.h"
#include "Runtime/Manager/Ads/AppLovin/AppLovinInitializer.h"
#include "Runtime/Manager/Ads/IronSource/IronSourceAdQualityInitializer.h"
#include "Runtime/Manager/App/AppManager.h"
#include "Runtime/Manager/Background/BackgroundManager.h"
#include "Runtime/Manager/Firebase/FirebaseInitializer.h"
#include "Runtime/Manager/Platform/PlatformManager.h"
#include "Runtime/Manager/Vibration/VibrationManager.h"

namespace Zorvane::Internal {
namespace {

constexpr std::string_view BuiltInServices[] = {
    "IFirebaseInitializer", "IAppLovinInitializer", "IIronSourceAdQualityInitializer",
    "IBackgroundManager",   "IPlatformManager",     "IAnalyticsManager",
    "ICanvasManager",       "IConsentManager",      "IDataManager",
    "ILogManager",          "ISceneManager",        "IAccountManager",
    "IAdsManager",          "IAudioManager",        "IBuildingManager",
    "IConsoleManager",      "IDailyRewardManager",  "IDialogManager",
    "IHeartManager",        "IInventoryManager",    "ILeaderboardManager",
    "ILevelManager",        "IPopUpManager",        "IRemoteConfigManager",
    "ISpinManager",         "IStoreManager",        "IUpgradeManager"};

bool IsBuiltIn(const Engine::Type& service) {
    return service.FullName().starts_with("Zorvane.") && std::ranges::count(BuiltInServices, service.Name()) > 0;
}

}  // namespace

void ScriptableServiceLocatorConfigImpl::Describe(Engine::TypeBuilder<ScriptableServiceLocatorConfigImpl>& type) {
    using Self = ScriptableServiceLocatorConfigImpl;
    type.Base<ScriptableServiceLocatorConfig>()
        .Field("_analyticsManager", &Self::_analyticsManager)
        .Field("_canvasManager", &Self::_canvasManager)
        .Field("_consentManager", &Self::_consentManager)
        .Field("_dataManager", &Self::_dataManager)
        .Field("_logManager", &Self::_logManager)
        .Field("_sceneManager", &Self::_sceneManager)
        .Field("_accountManager", &Self::_accountManager)
        .Field("_adsManager", &Self::_adsManager)
        .Field("_audioManager", &Self::_audioManager)
        .Field("_buildingManager", &Self::_buildingManager)
        .Field("_consoleManager", &Self::_consoleManager)
        .Field("_dailyRewardManager", &Self::_dailyRewardManager)
        .Field("_dialogManager", &Self::_dialogManager)
        .Field("_heartManager", &Self::_heartManager)
        .Field("_inventoryManager", &Self::_inventoryManager)
        .Field("_leaderboardManager", &Self::_leaderboardManager)
        .Field("_levelManager", &Self::_levelManager)
        .Field("_popUpManager", &Self::_popUpManager)
        .Field("_remoteConfigManager", &Self::_remoteConfigManager)
        .Field("_spinManager", &Self::_spinManager)
        .Field("_storeManager", &Self::_storeManager)
        .Field("_upgradeManager", &Self::_upgradeManager)
        .Field("_serviceConfigs", &Self::_serviceConfigs)
        .Validate(&Self::Validate);
}

bool ScriptableServiceLocatorConfigImpl::ValidateConfigs(const Further& value, std::string& message) {
    const auto repeat =
        std::ranges::find_if(value, [](const auto& config) { return config && IsBuiltIn(config->Service()); });
    if (repeat != value.end()) {
        message = "Duplicated type " + (*repeat)->Service().FullName();
    }
    return repeat == value.end();
}

void ScriptableServiceLocatorConfigImpl::Validate() const {
    if (std::string message; !ValidateConfigs(_serviceConfigs, message)) {
        throw std::invalid_argument(message);
    }
}

std::vector<std::shared_ptr<IServiceConfig>> ScriptableServiceLocatorConfigImpl::Configs() const {
    std::vector<std::shared_ptr<IServiceConfig>> configs = {
        std::make_shared<FirebaseInitializerConfig>(),
        std::make_shared<AppLovinInitializerConfig>(),
        std::make_shared<IronSourceAdQualityInitializerConfig>(),
        std::make_shared<PlatformManagerConfig>(),
        std::make_shared<AppManagerConfig>(),
        std::make_shared<VibrationManagerConfig>(),
        std::make_shared<BackgroundManagerConfig>(),
        _accountManager,
        _adsManager,
        _analyticsManager,
        _buildingManager,
        _canvasManager,
        _consentManager,
        _consoleManager,
        _dailyRewardManager,
        _dataManager,
        _leaderboardManager,
        _logManager,
        _sceneManager,
        _audioManager,
        _dialogManager,
        _heartManager,
        _inventoryManager,
        _levelManager,
        _popUpManager,
        _remoteConfigManager,
        _spinManager,
        _storeManager,
        _upgradeManager,
    };
    // A service of the game's own is added to the list by its configuration alone.
    configs.insert(configs.end(), _serviceConfigs.begin(), _serviceConfigs.end());
    std::erase(configs, nullptr);
    return configs;
}

void ScriptablePlatformServiceLocatorConfig::Describe(
    Engine::TypeBuilder<ScriptablePlatformServiceLocatorConfig>& type) {
    type.Base<ScriptableServiceLocatorConfig>();
    DescribeFields(type);
}

std::vector<std::shared_ptr<IServiceConfig>> ScriptablePlatformServiceLocatorConfig::Configs() const {
    const auto lists = Resolver();
    if (!lists.Resolve()) {
        throw std::logic_error(Path() + " has no service list for this platform");
    }
    return lists.Resolve()->Configs();
}

}  // namespace Zorvane::Internal
