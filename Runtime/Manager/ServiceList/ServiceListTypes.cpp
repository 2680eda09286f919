/*
 * Registers both service list assets: the full list and the one that picks a list by platform.
 */
#include "Runtime/Manager/ServiceList/ServiceListTypes.h"

#include "Runtime/Manager/ServiceList/ServiceLists.h"

namespace Zorvane {

void RegisterServiceListTypes() {
    Engine::Type::Register<Internal::ScriptableServiceLocatorConfigImpl,
                           Internal::ScriptablePlatformServiceLocatorConfig>();
}

}  // namespace Zorvane
