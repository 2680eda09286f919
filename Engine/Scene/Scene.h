#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Task.h"
#include "Engine/Scene/Component.h"

/// The loaded scene. A scene is the template "Scenes/<name>.json", whose children are the objects at the top.
namespace Engine::Scene {

/// At the start of a coming frame, destroys the scene (but for the objects kept across scenes) and then creates the
/// named one. Completes after its creation hooks and before its first-frame hooks. When the file is missing or
/// faulty, the task fails and the old scene stays.
Task<> Load(std::string name);

/// Empty before the first load.
const std::string& Name();

/// The objects at the top of the scene, in order.
std::vector<SceneObject*> Roots();

/// Every `T` on an active object, parents first.
template <class T>
std::vector<T*> FindComponents() {
    std::vector<T*> found;
    for (const SceneObject* root : Roots()) {
        if (root->IsActive()) {
            const auto below = root->GetComponentsInChildren<T>();
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}

template <class T>
T* FindComponent() {
    const auto found = FindComponents<T>();
    return found.empty() ? nullptr : found.front();
}

}  // namespace Engine::Scene
