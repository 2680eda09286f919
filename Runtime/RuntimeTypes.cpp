#include "Runtime/RuntimeTypes.h"

#include "Runtime/Manager/Account/AccountTypes.h"
#include "Runtime/Manager/Analytics/AnalyticsTypes.h"
#include "Runtime/Manager/Consent/ConsentTypes.h"
#include "Runtime/Manager/Data/DataTypes.h"
#include "Runtime/Manager/Leaderboard/LeaderboardTypes.h"
#include "Runtime/Manager/Log/LogTypes.h"
#include "Runtime/Manager/RemoteConfig/RemoteConfigTypes.h"
#include "Runtime/Map/MapTypes.h"
#include "Runtime/Widgets/WidgetsTypes.h"

namespace Zorvane {

void RegisterRuntimeTypes() {
    RegisterMapTypes();
    RegisterDataTypes();
    RegisterAnalyticsTypes();
    RegisterRemoteConfigTypes();
    RegisterLogTypes();
    RegisterLeaderboardTypes();
    RegisterAccountTypes();
    RegisterConsentTypes();
    RegisterWidgetsTypes();
}

}  // namespace Zorvane
