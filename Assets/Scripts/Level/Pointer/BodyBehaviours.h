#pragma once

#include "Assets/Scripts/Level/Pointer/PointerBehaviour.h"
#include "Engine/Physics/Rigidbody.h"

namespace GamePlay::Activity {

/// Pushes a body when pressed.
class TouchAddForce final : public PointerBehaviour {
public:
    static void Describe(Engine::TypeBuilder<TouchAddForce>& type);

private:
    void Press() override;

    Engine::Ref<Engine::Rigidbody> target;
    Engine::Vector2 force{1};  ///< Newtons for one physics step, a world unit being a metre.
};

/// Flings a body when the finger lets go, the way the finger went and the harder the farther it went.
class TouchAndDragAddForce final : public PointerBehaviour {
public:
    static void Describe(Engine::TypeBuilder<TouchAndDragAddForce>& type);

private:
    void Press() override;
    void Release() override;

    Engine::Ref<Engine::Rigidbody> target;
    float scale = 200;  ///< Newtons for each world unit of the swipe.
    Audio audioMouseDown = Audio::ChonVatThe;
    Audio audioMouseUp = Audio::GioVut;
};

/// Gives its body another type while it is held.
class TouchChangeRigidbody2D final : public PointerBehaviour {
public:
    static void Describe(Engine::TypeBuilder<TouchChangeRigidbody2D>& type);

private:
    void OnFirstFrame() override;
    void Press() override { Become(type); }
    void Release() override { Become(_cachedType); }
    void Become(Engine::BodyType bodyType);

    Engine::BodyType type = Engine::BodyType::Dynamic;
    Engine::BodyType _cachedType = Engine::BodyType::Dynamic;
};

}  // namespace GamePlay::Activity
