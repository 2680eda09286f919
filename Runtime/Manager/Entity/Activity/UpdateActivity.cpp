/*
 * Runs the callbacks of the world's UpdateComponents once per step, walking both components and
 * callbacks backwards.
 */
#include "Runtime/Manager/Entity/Activity/UpdateActivity.h"

#include <ranges>

namespace Zorvane {

UpdateComponent& UpdateComponent::OnUpdate(std::function<void(float)> callback) {
    _updateCallbacks.push_back(std::move(callback));
    return *this;
}

void UpdateComponent::ProcessUpdate(float delta) {
    // The count is taken beforehand, so a callback added during the run is first called in the
    // next one.
    for (std::size_t count = _updateCallbacks.size(); count > 0; --count) {
        _updateCallbacks[count - 1](_timeMultiplier * delta);
    }
}

void UpdateActivity::ProcessUpdate(float delta) {
    const auto components = _manager.FindComponents<UpdateComponent>();
    for (const auto& component : components | std::views::reverse) {
        component->ProcessUpdate(delta);
    }
}

}  // namespace Zorvane
