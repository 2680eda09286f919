/*
 * Registers the heart config type, from which the heart service is built.
 */
#include "Runtime/Manager/Heart/HeartTypes.h"

#include "Runtime/Manager/Heart/HeartManagerConfig.h"

namespace Zorvane {

void RegisterHeartTypes() {
    Engine::Type::Register<ScriptableHeartManagerConfig>();
}

}  // namespace Zorvane
