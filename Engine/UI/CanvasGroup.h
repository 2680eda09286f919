#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Fades or disables all UI on its object and below it.
class CanvasGroup : public Component {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type) {
        type.Base<Component>()
            .Field("alpha", &CanvasGroup::_alpha)
            .Field("interactable", &CanvasGroup::_interactable)
            .Field("catchesPointer", &CanvasGroup::_catchesPointer);
    }

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = glm::clamp(alpha, 0.0f, 1.0f); }

    /// When off, its buttons still catch the pointer but do not answer.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// When off, the pointer goes through.
    bool CatchesPointer() const { return _catchesPointer; }
    void SetCatchesPointer(bool catches) { _catchesPointer = catches; }

private:
    float _alpha = 1;  ///< 0 to 1; multiplies those of the groups above.
    bool _interactable = true;
    bool _catchesPointer = true;
};

}  // namespace Engine
