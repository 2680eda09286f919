/*
 * Runs an action once, at the entity's next end; the callback itself holds the handle that keeps
 * it subscribed.
 */
#include "Runtime/Manager/Entity/IEntity.h"

namespace Zorvane {

void EntityExtensions::OnEnd(IEntity& entity, std::function<void()> action) {
    const auto handle = std::make_shared<ObserverHandle>();
    handle->AddObserver(entity, {.OnEnd = [handle, action = std::move(action)] {
                            handle->Dispose();
                            action();
                        }});
}

}  // namespace Zorvane
