/*
 * Runs the registration function of each group of runtime types, so that a program can register
 * them all with one call. The groups are called directly, one after another, and nothing is passed
 * between them here. They run in the order written, which is not the alphabetical order of the
 * includes, so sorting the calls would change the order of registration.
 */
#include "Runtime/RuntimeTypes.h"

#include "Runtime/Animation/AnimationTypes.h"
#include "Runtime/Auxiliary/AuxiliaryTypes.h"
#include "Runtime/EditorSupport/EditorSupportTypes.h"
#include "Runtime/Manager/Account/AccountTypes.h"
#include "Runtime/Manager/Ads/AdsTypes.h"
#include "Runtime/Manager/Analytics/AnalyticsTypes.h"
#include "Runtime/Manager/Audio/AudioTypes.h"
#include "Runtime/Manager/Background/BackgroundTypes.h"
#include "Runtime/Manager/Building/BuildingTypes.h"
#include "Runtime/Manager/Canvas/CanvasTypes.h"
#include "Runtime/Manager/Consent/ConsentTypes.h"
#include "Runtime/Manager/Console/ConsoleTypes.h"
#include "Runtime/Manager/DailyReward/DailyRewardTypes.h"
#include "Runtime/Manager/Data/DataTypes.h"
#include "Runtime/Manager/Dialog/DialogTypes.h"
#include "Runtime/Manager/Entity/EntityTypes.h"
#include "Runtime/Manager/Heart/HeartTypes.h"
#include "Runtime/Manager/Inventory/InventoryTypes.h"
#include "Runtime/Manager/Item/ItemTypes.h"
#include "Runtime/Manager/ItemView/ItemViewTypes.h"
#include "Runtime/Manager/Leaderboard/LeaderboardTypes.h"
#include "Runtime/Manager/Level/LevelTypes.h"
#include "Runtime/Manager/Log/LogTypes.h"
#include "Runtime/Manager/Platform/PlatformTypes.h"
#include "Runtime/Manager/PopUp/PopUpTypes.h"
#include "Runtime/Manager/RemoteConfig/RemoteConfigTypes.h"
#include "Runtime/Manager/Scene/SceneTypes.h"
#include "Runtime/Manager/ServiceList/ServiceListTypes.h"
#include "Runtime/Manager/Spin/SpinTypes.h"
#include "Runtime/Manager/Store/StoreTypes.h"
#include "Runtime/Manager/Upgrade/UpgradeTypes.h"
#include "Runtime/Map/MapTypes.h"
#include "Runtime/Widgets/WidgetsTypes.h"

namespace Zorvane {

// A new group needs both its include above and its call here, as the include alone registers
// nothing through this function. Nothing is caught, so an exception from one group ends the run
// with the earlier groups done and the later ones not. There is no guard against a second run
// either: calling this again calls every group again.
void RegisterRuntimeTypes() {
    RegisterAuxiliaryTypes();
    RegisterAnimationTypes();
    RegisterMapTypes();
    RegisterDataTypes();
    RegisterEditorSupportTypes();
    RegisterAudioTypes();
    RegisterBackgroundTypes();
    RegisterCanvasTypes();
    RegisterDialogTypes();
    RegisterEntityTypes();
    RegisterPlatformTypes();
    RegisterPopUpTypes();
    RegisterSceneTypes();
    RegisterServiceListTypes();
    RegisterAnalyticsTypes();
    RegisterRemoteConfigTypes();
    RegisterLogTypes();
    RegisterLeaderboardTypes();
    RegisterAccountTypes();
    RegisterConsentTypes();
    RegisterAdsTypes();
    RegisterConsoleTypes();
    RegisterWidgetsTypes();
    RegisterItemTypes();
    RegisterStoreTypes();
    RegisterLevelTypes();
    RegisterInventoryTypes();
    RegisterUpgradeTypes();
    RegisterHeartTypes();
    RegisterSpinTypes();
    RegisterDailyRewardTypes();
    RegisterBuildingTypes();
    RegisterItemViewTypes();
}

}  // namespace Zorvane
