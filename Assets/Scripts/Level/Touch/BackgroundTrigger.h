#pragma once

#include <functional>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerHandlers.h"

class IBackgroundTrigger {
public:
    virtual ~IBackgroundTrigger() = default;

    /// The object being held, or null.
    virtual Engine::SceneObject* IsTarget() const = 0;

    /// The object that was released last, or null.
    virtual Engine::SceneObject* LastTarget() const = 0;

    /// Runs at every `ActivateBackgroundTrigger`.
    virtual void RegisterActionActivate(std::function<void()> action) = 0;

    /// Stops and resumes the routing. A held object stays held.
    virtual void DeactivateBackgroundTrigger() = 0;
    virtual void ActivateBackgroundTrigger() = 0;

    /// Gives the finger to another object, once the object that holds it has been told of the press or the drag: that
    /// one is let go, and the other is pressed where the finger is and holds it from then on.
    virtual void HandOver(Engine::SceneObject& object) = 0;
};

/// The touch router, on an invisible UI surface over the level. It hands the finger to the touch components of the
/// objects under it. A touchable object has its collider, its renderer and its touch components all on itself, and
/// of several the one with the smallest z is held.
class BackgroundTrigger final : public Engine::Component,
                                public IBackgroundTrigger,
                                public Engine::IPressHandler,
                                public Engine::IDragHandler {
public:
    enum class TypeTouch {
        Up,           ///< To the held object, at z 0.
        Drag,         ///< To the held object, at its z.
        Down,         ///< To the one object that becomes the held one, at its z.
        PointerDown,  ///< Before `Down`, to every object under the finger, scenery included.
        PointerUp,    ///< After `Up`, unless the game is paused.
    };

    static void Describe(Engine::TypeBuilder<BackgroundTrigger>& type);

    Engine::SceneObject* IsTarget() const override { return _target.Get(); }
    Engine::SceneObject* LastTarget() const override { return _lastTarget.Get(); }
    void RegisterActionActivate(std::function<void()> action) override;
    void DeactivateBackgroundTrigger() override { _isActive = false; }
    void ActivateBackgroundTrigger() override;
    void HandOver(Engine::SceneObject& object) override { _handOver = object; }

    void OnPressed(const Engine::PointerEvent& event) override;
    void OnDragged(const Engine::PointerEvent& event) override;
    void OnReleased(const Engine::PointerEvent& event) override;

private:
    void OnCreated() override;
    /// Passes the finger on, as `HandOver` asked.
    void TakeHandOver(Engine::Vector2 point);

    bool _isActive = true;
    std::vector<std::function<void()>> _actionActivates;
    Engine::Ref<Engine::SceneObject> _target;
    Engine::Ref<Engine::SceneObject> _lastTarget;
    Engine::Ref<Engine::SceneObject> _handOver;
};
