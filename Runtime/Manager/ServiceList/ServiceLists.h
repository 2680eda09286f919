#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Core/PlatformResolver.h"
#include "Runtime/Manager/Account/AccountManagerConfig.h"
#include "Runtime/Manager/Ads/AdsManagerConfig.h"
#include "Runtime/Manager/Analytics/AnalyticsManagerConfig.h"
#include "Runtime/Manager/Audio/ScriptableAudioManagerConfig.h"
#include "Runtime/Manager/Building/BuildingManagerConfig.h"
#include "Runtime/Manager/Canvas/CanvasManager.h"
#include "Runtime/Manager/Consent/ConsentManagerConfig.h"
#include "Runtime/Manager/Console/ConsoleManagerConfig.h"
#include "Runtime/Manager/DailyReward/DailyRewardManagerConfig.h"
#include "Runtime/Manager/Data/DataManagerConfig.h"
#include "Runtime/Manager/Dialog/DialogManagerConfig.h"
#include "Runtime/Manager/Heart/HeartManagerConfig.h"
#include "Runtime/Manager/Inventory/InventoryManagerConfig.h"
#include "Runtime/Manager/Leaderboard/LeaderboardManagerConfig.h"
#include "Runtime/Manager/Level/LevelManagerConfig.h"
#include "Runtime/Manager/Log/LogManagerConfig.h"
#include "Runtime/Manager/PopUp/PopUpManager.h"
#include "Runtime/Manager/RemoteConfig/RemoteConfigManagerConfig.h"
#include "Runtime/Manager/Scene/SceneManagerConfig.h"
#include "Runtime/Manager/Spin/SpinManagerConfig.h"
#include "Runtime/Manager/Store/StoreManagerConfig.h"
#include "Runtime/Manager/Upgrade/UpgradeManagerConfig.h"

namespace Zorvane::Internal {

/// A product's service list: seven services that every product has, and one slot for each that it may have.
class ScriptableServiceLocatorConfigImpl final : public ScriptableServiceLocatorConfig {
public:
    using Further = std::vector<std::shared_ptr<ScriptableServiceConfig>>;

    static void Describe(Engine::TypeBuilder<ScriptableServiceLocatorConfigImpl>& type);

    /// False, with a message, when one of the configurations provides a built-in service.
    static bool ValidateConfigs(const Further& value, std::string& message);

    std::vector<std::shared_ptr<IServiceConfig>> Configs() const override;

private:
    /// One row for each slot: its field, its member and where it starts. The fields, the start-up list and the check
    /// of the further configurations all read it.
    static constexpr auto Slots();
    static bool IsBuiltIn(const Engine::Type& service);
    void Validate() const;

    std::shared_ptr<ScriptableAnalyticsManagerConfig> _analyticsManager;
    std::shared_ptr<ScriptableCanvasManagerConfig> _canvasManager;
    std::shared_ptr<ScriptableConsentManagerConfig> _consentManager;
    std::shared_ptr<ScriptableDataManagerConfig> _dataManager;
    std::shared_ptr<ScriptableLogManagerConfig> _logManager;
    std::shared_ptr<ScriptableSceneManagerConfig> _sceneManager;
    std::shared_ptr<ScriptableAccountManagerConfig> _accountManager;
    std::shared_ptr<ScriptableAdsManagerConfig> _adsManager;
    std::shared_ptr<ScriptableAudioManagerConfig> _audioManager;
    std::shared_ptr<ScriptableBuildingManagerConfig> _buildingManager;
    std::shared_ptr<ScriptableConsoleManagerConfig> _consoleManager;
    std::shared_ptr<ScriptableDailyRewardManagerConfig> _dailyRewardManager;
    std::shared_ptr<ScriptableDialogManagerConfig> _dialogManager;
    std::shared_ptr<ScriptableHeartManagerConfig> _heartManager;
    std::shared_ptr<ScriptableInventoryManagerConfig> _inventoryManager;
    std::shared_ptr<ScriptableLeaderboardManagerConfig> _leaderboardManager;
    std::shared_ptr<ScriptableLevelManagerConfig> _levelManager;
    std::shared_ptr<ScriptablePopUpManagerConfig> _popUpManager;
    std::shared_ptr<ScriptableRemoteConfigManagerConfig> _remoteConfigManager;
    std::shared_ptr<ScriptableSpinManagerConfig> _spinManager;
    std::shared_ptr<ScriptableStoreManagerConfig> _storeManager;
    std::shared_ptr<ScriptableUpgradeManagerConfig> _upgradeManager;
    Further _serviceConfigs;  ///< Services beyond the slots, started after them; none may repeat a slot's.
};

/// Picks the service list of the platform that the build targets.
class ScriptablePlatformServiceLocatorConfig final
    : public ScriptableServiceLocatorConfig,
      public PlatformFields<std::shared_ptr<ScriptableServiceLocatorConfig>> {
public:
    static void Describe(Engine::TypeBuilder<ScriptablePlatformServiceLocatorConfig>& type);

    std::vector<std::shared_ptr<IServiceConfig>> Configs() const override;
};

}  // namespace Zorvane::Internal
