/*
 * Describes the component's debug switch and holds the step that its setters share, which may log
 * and then returns the object to change.
 */
#include "Assets/Scripts/Level/Common/TransformComponent.h"

#include "Engine/Core/Log.h"

using namespace Engine;

void TransformComponent::Describe(TypeBuilder<TransformComponent>& type) {
    type.Base<Component, ITransformComponent>().Field("_showDebug", &TransformComponent::_showDebug);
}

SceneObject& TransformComponent::Traced(std::string_view log) const {
    // A caller that passes no text leaves no line, even with `_showDebug` on.
    if (_showDebug && !log.empty()) {
        Log::Info("Set position {} - log: {}", Owner().Name(), log);
    }
    return Owner();
}
