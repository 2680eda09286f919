/*
 * Registers the concrete account configuration with the engine; its base gets no call of its own.
 */
#include "Runtime/Manager/Account/AccountTypes.h"

#include "Runtime/Manager/Account/AccountManagerConfig.h"

namespace Zorvane {

void RegisterAccountTypes() {
    using namespace Internal;
    Engine::Type::Register<ScriptablePlayFabAccountManagerConfig>();
}

}  // namespace Zorvane
