/*
 * Builds the ordered list of service configurations for start-up. `Slots` is the table behind it:
 * it gives each asset field's name, member, service and place in the list, and the type
 * description, the duplicate check and `Configs` all read it. `Configs` joins the services made
 * here, the slots by place and the game's own configurations, then drops the empty ones. The
 * platform list adds nothing itself: it resolves to another list and returns that one's
 * configurations.
 */
#include "Runtime/Manager/ServiceList/ServiceLists.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "Engine/Content/Codec.h"
#include "Runtime/Manager/Account/IAccountManager.h"
#include "Runtime/Manager/Ads/AppLovin/AppLovinInitializer.h"
#include "Runtime/Manager/Ads/IAdsManager.h"
#include "Runtime/Manager/Ads/IronSource/IronSourceAdQualityInitializer.h"
#include "Runtime/Manager/Analytics/IAnalyticsManager.h"
#include "Runtime/Manager/App/AppManager.h"
#include "Runtime/Manager/Audio/IAudioManager.h"
#include "Runtime/Manager/Background/BackgroundManager.h"
#include "Runtime/Manager/Building/IBuildingManager.h"
#include "Runtime/Manager/Canvas/ICanvasManager.h"
#include "Runtime/Manager/Consent/IConsentManager.h"
#include "Runtime/Manager/Console/IConsoleManager.h"
#include "Runtime/Manager/DailyReward/IDailyRewardManager.h"
#include "Runtime/Manager/Data/IDataManager.h"
#include "Runtime/Manager/Dialog/IDialogManager.h"
#include "Runtime/Manager/Firebase/FirebaseInitializer.h"
#include "Runtime/Manager/Heart/IHeartManager.h"
#include "Runtime/Manager/Inventory/IInventoryManager.h"
#include "Runtime/Manager/Leaderboard/ILeaderboardManager.h"
#include "Runtime/Manager/Level/ILevelManager.h"
#include "Runtime/Manager/Log/ILogManager.h"
#include "Runtime/Manager/Platform/PlatformManager.h"
#include "Runtime/Manager/PopUp/IPopUpManager.h"
#include "Runtime/Manager/RemoteConfig/IRemoteConfigManager.h"
#include "Runtime/Manager/Scene/ISceneManager.h"
#include "Runtime/Manager/Spin/ISpinManager.h"
#include "Runtime/Manager/Store/IStoreManager.h"
#include "Runtime/Manager/Upgrade/IUpgradeManager.h"
#include "Runtime/Manager/Vibration/VibrationManager.h"

namespace Zorvane::Internal {
namespace {

/// A slot of the service list, for a configuration of the kind `Config` that provides `Service`.
template <class Config, class Service>
struct Slot {
    using Provides = Service;

    std::string_view field;
    // A pointer to member instead of a value, so the table can be built at compile time and
    // applied to whichever asset is at hand.
    std::shared_ptr<Config> ScriptableServiceLocatorConfigImpl::* member;
    std::size_t startsAt;  ///< Its place among the slots in the start-up list, which follows the services made here.
};

/// Whether the places are 0 to one less than their count, each once: a place given twice would leave a slot out.
template <class... Slots>
constexpr bool EachPlaceOnce(const Slots&... slots) {
    std::array<bool, sizeof...(Slots)> taken{};
    const auto take = [&taken](std::size_t place) {
        // `exchange` returns the earlier value, so a second claim on a place gives false. The
        // range test comes first and guards the index.
        return place < taken.size() && !std::exchange(taken[place], true);
    };
    // Distinct places below the count must fill it, so gaps need no test of their own. For three
    // slots, 0, 2, 1 passes, 0, 2, 2 fails on the repeat and 0, 1, 3 on the range.
    return (take(slots.startsAt) && ...);
}

/// The services that every product has, in the order of the start-up list.
std::vector<std::shared_ptr<IServiceConfig>> MadeHere() {
    // Each call makes new objects, so configurations from two calls must be compared by
    // `Service()`, not by pointer.
    return {
        std::make_shared<FirebaseInitializerConfig>(),
        std::make_shared<AppLovinInitializerConfig>(),
        std::make_shared<IronSourceAdQualityInitializerConfig>(),
        std::make_shared<PlatformManagerConfig>(),
        std::make_shared<AppManagerConfig>(),
        std::make_shared<VibrationManagerConfig>(),
        std::make_shared<BackgroundManagerConfig>(),
    };
}

}  // namespace

// Row order and place are independent: `_analyticsManager` is the first row but has place 2,
// behind `_accountManager` at 0 and `_adsManager` at 1. The 22 rows use places 0 to 21, so a slot
// added at the end takes 22, while one put in between shifts the places after it. The return type
// is deduced, so this body must stand above its uses.
constexpr auto ScriptableServiceLocatorConfigImpl::Slots() {
    using Self = ScriptableServiceLocatorConfigImpl;
    // In the order of the asset's fields.
    return std::tuple{
        Slot<ScriptableAnalyticsManagerConfig, IAnalyticsManager>{"_analyticsManager", &Self::_analyticsManager, 2},
        Slot<ScriptableCanvasManagerConfig, ICanvasManager>{"_canvasManager", &Self::_canvasManager, 4},
        Slot<ScriptableConsentManagerConfig, IConsentManager>{"_consentManager", &Self::_consentManager, 5},
        Slot<ScriptableDataManagerConfig, IDataManager>{"_dataManager", &Self::_dataManager, 8},
        Slot<ScriptableLogManagerConfig, ILogManager>{"_logManager", &Self::_logManager, 10},
        Slot<ScriptableSceneManagerConfig, ISceneManager>{"_sceneManager", &Self::_sceneManager, 11},
        Slot<ScriptableAccountManagerConfig, IAccountManager>{"_accountManager", &Self::_accountManager, 0},
        Slot<ScriptableAdsManagerConfig, IAdsManager>{"_adsManager", &Self::_adsManager, 1},
        Slot<ScriptableAudioManagerConfig, IAudioManager>{"_audioManager", &Self::_audioManager, 12},
        Slot<ScriptableBuildingManagerConfig, IBuildingManager>{"_buildingManager", &Self::_buildingManager, 3},
        Slot<ScriptableConsoleManagerConfig, IConsoleManager>{"_consoleManager", &Self::_consoleManager, 6},
        Slot<ScriptableDailyRewardManagerConfig, IDailyRewardManager>{"_dailyRewardManager", &Self::_dailyRewardManager,
                                                                      7},
        Slot<ScriptableDialogManagerConfig, IDialogManager>{"_dialogManager", &Self::_dialogManager, 13},
        Slot<ScriptableHeartManagerConfig, IHeartManager>{"_heartManager", &Self::_heartManager, 14},
        Slot<ScriptableInventoryManagerConfig, IInventoryManager>{"_inventoryManager", &Self::_inventoryManager, 15},
        Slot<ScriptableLeaderboardManagerConfig, ILeaderboardManager>{"_leaderboardManager", &Self::_leaderboardManager,
                                                                      9},
        Slot<ScriptableLevelManagerConfig, ILevelManager>{"_levelManager", &Self::_levelManager, 16},
        Slot<ScriptablePopUpManagerConfig, IPopUpManager>{"_popUpManager", &Self::_popUpManager, 17},
        Slot<ScriptableRemoteConfigManagerConfig, IRemoteConfigManager>{"_remoteConfigManager",
                                                                        &Self::_remoteConfigManager, 18},
        Slot<ScriptableSpinManagerConfig, ISpinManager>{"_spinManager", &Self::_spinManager, 19},
        Slot<ScriptableStoreManagerConfig, IStoreManager>{"_storeManager", &Self::_storeManager, 20},
        Slot<ScriptableUpgradeManagerConfig, IUpgradeManager>{"_upgradeManager", &Self::_upgradeManager, 21},
    };
}

void ScriptableServiceLocatorConfigImpl::Describe(Engine::TypeBuilder<ScriptableServiceLocatorConfigImpl>& type) {
    using Self = ScriptableServiceLocatorConfigImpl;
    type.Base<ScriptableServiceLocatorConfig>();
    // The fold runs from left to right, so the fields are described in table order, with
    // `_serviceConfigs` after them.
    std::apply([&type](const auto&... slot) { (type.Field(slot.field, slot.member), ...); }, Slots());
    type.Field("_serviceConfigs", &Self::_serviceConfigs).Validate(&Self::Validate);
}

// A slot counts even when it is empty, so a slotted service cannot be supplied through
// `_serviceConfigs` instead.
bool ScriptableServiceLocatorConfigImpl::IsBuiltIn(const Engine::Type& service) {
    const bool inSlot = std::apply(
        [&service](const auto&... slot) {
            // Types are compared by address, which relies on `TypeOf` giving the same object for a
            // type each time.
            return ((&Engine::TypeOf<typename std::remove_cvref_t<decltype(slot)>::Provides>() == &service) || ...);
        },
        Slots());
    return inSlot ||
           std::ranges::any_of(MadeHere(), [&service](const auto& made) { return &made->Service() == &service; });
}

bool ScriptableServiceLocatorConfigImpl::ValidateConfigs(const Further& value, std::string& message) {
    // Empty entries are passed over, since `Configs` drops them anyway, and testing first keeps
    // `Service()` from being called on null.
    const auto repeat =
        std::ranges::find_if(value, [](const auto& config) { return config && IsBuiltIn(config->Service()); });
    if (repeat != value.end()) {
        // Written only on failure, and names the first clash alone.
        message = "Duplicated type " + (*repeat)->Service().FullName();
    }
    return repeat == value.end();
}

// The throwing form of `ValidateConfigs`, registered with the type in `Describe`.
void ScriptableServiceLocatorConfigImpl::Validate() const {
    if (std::string message; !ValidateConfigs(_serviceConfigs, message)) {
        throw std::invalid_argument(message);
    }
}

std::vector<std::shared_ptr<IServiceConfig>> ScriptableServiceLocatorConfigImpl::Configs() const {
    // Guards the assignments below at compile time. With a place given twice, one configuration
    // would overwrite another, and the place left null would vanish in the final erase without a
    // trace.
    static_assert(std::apply([](const auto&... slot) { return EachPlaceOnce(slot...); }, Slots()),
                  "Each slot needs a place of its own in the start-up list");
    std::vector<std::shared_ptr<IServiceConfig>> slots(std::tuple_size_v<decltype(Slots())>);
    // The place, not the row, picks the position. Seven services made here go in front, so
    // `_accountManager` at place 0 becomes element 7 and `_analyticsManager` at place 2 becomes
    // element 9.
    std::apply([&](const auto&... slot) { ((slots.at(slot.startsAt) = this->*slot.member), ...); }, Slots());
    std::vector<std::shared_ptr<IServiceConfig>> configs = MadeHere();
    configs.insert(configs.end(), slots.begin(), slots.end());
    // A service of the game's own is added to the list by its configuration alone.
    configs.insert(configs.end(), _serviceConfigs.begin(), _serviceConfigs.end());
    // Done last, because the places above count empty slots too. The rest keep their order:
    // without an account configuration, `_adsManager` moves from element 8 to 7.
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
    // A platform without a list is an error, not an empty result, and the message carries the
    // asset's path to show which one it is.
    if (!lists.Resolve()) {
        throw std::logic_error(Path() + " has no service list for this platform");
    }
    return lists.Resolve()->Configs();
}

}  // namespace Zorvane::Internal
