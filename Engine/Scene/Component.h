#pragma once

#include <concepts>
#include <functional>
#include <string_view>

#include "Engine/Content/Codec.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Task.h"
#include "Engine/Core/Type.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// A behaviour of a scene object. The engine calls its hooks; what a hook throws is logged and the frame goes on.
/// Constructors also run for templates, so they only set defaults.
class Component : public Object {
public:
    static void Describe(TypeBuilder<Component>& type);

    const Type& GetType() const { return *_type; }

    /// The object it sits on. Throws once the component has been destroyed.
    SceneObject& Owner() const {
        if (!_owner) {
            Detail::ThrowDeadRef(typeid(SceneObject*));
        }
        return *_owner;
    }

    /// Its own switch; and whether that is on in an active object, so that it gets the per-frame hooks.
    bool IsEnabled() const { return _enabled; }
    bool IsActiveAndEnabled() const { return _enabled && _owner && _owner->IsActive(); }
    void SetEnabled(bool enabled);

    /// Destroys this component alone, at the end of the frame.
    void Destroy();

    template <class T>
    T* GetComponent() const {
        return Owner().GetComponent<T>();
    }

    template <class T>
    T& RequireComponent() const {
        return Owner().RequireComponent<T>();
    }

    // Timed calls, in scaled game time. They end with the component, so they may capture `this`; they go on while it
    // is merely disabled. A key names calls so that they can be cancelled apart from the others.

    void CallLater(float delay, std::function<void()> action, std::string_view key = {});
    void CallRepeating(float delay, float interval, std::function<void()> action, std::string_view key = {});
    void CancelCalls(std::string_view key = {});
    bool HasPendingCall(std::string_view key = {}) const;

    /// A timed call to await. When the component is destroyed or the call cancelled, the awaiting flow ends there.
    Task<> Wait(float seconds, std::string_view key = {});

protected:
    /// Once, when the object first becomes active, even if this component is disabled. In a tree that becomes active
    /// together, all are created (parents first, in file order) before any is enabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before its first update.
    virtual void OnFirstFrame() {}
    /// Before each physics step. A component that leaves one of these three as it is here is not called for it
    /// again until it is next enabled, so an override must not call the one here.
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    virtual void OnDisabled() {}
    /// Only if it was created. Everything that is destroyed along with it can still be used here.
    virtual void OnDestroyed() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// Its object, or an ancestor of it, has moved to another parent.
    virtual void OnParentChanged() {}

private:
    friend class SceneObject;
    friend class World;

    void NotifyParentChanged();

    SceneObject* _owner = nullptr;
    const Type* _type = nullptr;
    int _runningIndex = -1;  ///< Its place among the world's enabled components, between the enable and disable hooks.
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _ending = false;
    bool _hasTimedCalls = false;
};

/// Copies the object that `source` sits on, as `Instantiate` does, and answers the copy's counterpart of `source`.
template <std::derived_from<Component> T, class... Placement>
T& Instantiate(const T& source, Placement... placement) {
    const auto sources = source.Owner().template GetComponents<T>();
    const auto index = std::ranges::find(sources, &source) - sources.begin();
    return *Instantiate(source.Owner(), placement...).template GetComponents<T>().at(index);
}

}  // namespace Engine
