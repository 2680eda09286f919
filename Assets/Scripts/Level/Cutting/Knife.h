#pragma once

#include "Assets/Scripts/Level/Touch/EntityBackgroundTrigger.h"

/// Cuts one `FlashCut` of its key while something else drags it, and then hides. Its object is tagged "Knife".
class Knife final : public EntityBackgroundTrigger {
public:
    static void Describe(Engine::TypeBuilder<Knife>& type);

private:
    void TouchDrag(Engine::Vector3 position) override;

    std::string _key = "none";
    Engine::Ref<Engine::SceneObject> _nose;  ///< The point that cuts.
    EntityList _killWhenComplete;
    bool _complete = false;
};
