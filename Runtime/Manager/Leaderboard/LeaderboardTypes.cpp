/*
 * Registers the concrete leaderboard config with the engine's type system; its abstract base is
 * not listed.
 */
#include "Runtime/Manager/Leaderboard/LeaderboardTypes.h"

#include "Runtime/Manager/Leaderboard/LeaderboardManagerConfig.h"

namespace Zorvane {

void RegisterLeaderboardTypes() {
    using namespace Internal;
    Engine::Type::Register<ScriptablePlayFabLeaderboardManagerConfig>();
}

}  // namespace Zorvane
