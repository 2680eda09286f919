#pragma once

#include "Assets/Scripts/Services/Audio.h"
#include "Engine/Input/ColliderPointerHandler.h"
#include "Engine/Scene/Component.h"

namespace GamePlay::Activity {

/// Follows a press on its own collider, without the touch router. A press that begins during a pause is ignored to
/// its end. One that a pause interrupts has no drags meanwhile, but is still released.
class PointerBehaviour : public Engine::Component, public Engine::IColliderPointerHandler {
public:
    static void Describe(Engine::TypeBuilder<PointerBehaviour>& type) { type.Base<Component>(); }

    void OnPressed() final;
    void OnDragged() final;
    void OnReleased() final;

protected:
    using Objects = std::vector<Engine::Ref<Engine::SceneObject>>;

    virtual void Press() {}
    virtual void Drag() {}
    virtual void Release() {}

    bool IsHeld() const { return _held; }
    /// In the world: the finger's way since the press, and since the last drag that was handled.
    Engine::Vector2 Travel() const;
    Engine::Vector2 Step() const;

private:
    bool _held = false;
    Engine::Vector2 _mouseDownPosition{0};  ///< World units: where the press began.
    Engine::Vector2 _oldPosition{0};        ///< World units: where the last handled drag was.
};

/// Has a sound, with a vibration, for each moment of the press.
class AudibleBehaviour : public PointerBehaviour {
public:
    static void Describe(Engine::TypeBuilder<AudibleBehaviour>& type);

protected:
    void Press() override;
    void Release() override;

    virtual void PlayAudio(Audio id) const;
    /// The drag's sound and a tick of vibration, unless `movement` is none.
    void PlayDragAudio(Engine::Vector2 movement) const;

    Audio audioMouseDown = Audio::NotSet;
    Audio audioMouseDrag = Audio::NotSet;
    Audio audioMouseUp = Audio::NotSet;
};

/// Turns its object to face the finger while it is held.
class FacingBehaviour : public AudibleBehaviour {
public:
    static void Describe(Engine::TypeBuilder<FacingBehaviour>& type);

    void LookAtMouse();
    void LookAtMouseRevert();

protected:
    void OnFirstFrame() override;
    void Press() override;
    void Release() override;

private:
    bool lookAtMouse = true;
    bool revertLookAtMouse = true;
    /// An axis of its own: this turns its top to the finger, and [0, 0, -1] its bottom.
    Engine::Vector3 axis{0, 0, 1};
    Engine::Vector3 _eulerAngles{0};  ///< Degrees, as at the first frame.
};

}  // namespace GamePlay::Activity
