/*
 * Registers the log service and its two concrete configuration assets with the engine's type
 * system.
 */
#include "Runtime/Manager/Log/LogTypes.h"

#include "Runtime/Manager/Log/BaseLogManager.h"
#include "Runtime/Manager/Log/LogManagerConfig.h"

namespace Zorvane {

void RegisterLogTypes() {
    using namespace Internal;
    Engine::Type::Register<BaseLogManager, ScriptableFirebaseLogManagerConfig, ScriptableEngineLogManagerConfig>();
}

}  // namespace Zorvane
