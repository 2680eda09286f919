#include "Runtime/Manager/DailyReward/DailyRewardTypes.h"

#include "Runtime/Manager/DailyReward/DailyRewardManagerConfig.h"

namespace Zorvane {

void RegisterDailyRewardTypes() {
    Engine::Type::Register<ScriptableDailyRewardManagerConfig>();
}

}  // namespace Zorvane
