#include "Runtime/Manager/Console/ConsoleTypes.h"

#include "Runtime/Manager/Console/ConsoleCommandConfigs.h"
#include "Runtime/Manager/Console/ConsoleManagerView.h"

namespace Zorvane {

void RegisterConsoleTypes() {
    using namespace Internal;
    Engine::Type::Register<ScriptableConsoleManagerConfig, ConsoleCommandConfigAddBalance,
                           ConsoleCommandConfigOpenInspector, ConsoleCommandConfigRemoveAds,
                           ConsoleCommandConfigUnlockLevels, ConsoleAccessConfig, ConsoleManagerView, ConsoleDialog,
                           ConsoleCommandView>();
}

}  // namespace Zorvane
