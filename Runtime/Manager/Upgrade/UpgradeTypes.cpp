#include "Runtime/Manager/Upgrade/UpgradeTypes.h"

#include "Runtime/Manager/Upgrade/UpgradeManagerConfig.h"

namespace Zorvane {

void RegisterUpgradeTypes() {
    Engine::Type::Register<ScriptableUpgradeItemConfigImpl, ScriptableUpgradeManagerConfig>();
}

}  // namespace Zorvane
