#pragma once

#include <vector>

#include "Engine/Core/System.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Canvas;
class LayoutGroup;

/// The object's first `T`, when that is enabled.
template <class T>
T* GetEnabled(const SceneObject& object) {
    T* component = object.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

/// Keeps the enabled canvases fitted to the screen and the enabled layout groups arranged.
class UISystem : public System {
public:
    void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }
    void Add(LayoutGroup& group) { _groups.push_back(&group); }
    void Remove(LayoutGroup& group) { std::erase(_groups, &group); }

    /// From back to front; those of one order as they were enabled.
    std::vector<Canvas*> Canvases() const;

    /// Brings all placement up to date. It costs next to nothing when nothing has changed.
    void Refresh();

    void OnPhase(FramePhase phase) override;

private:
    void FollowScreen();

    std::vector<Canvas*> _canvases;
    std::vector<LayoutGroup*> _groups;
    Vector2Int _screenSize{0};  ///< Pixels, as last seen.
};

}  // namespace Engine
