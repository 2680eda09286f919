#pragma once

#include <vector>

#include "Assets/Scripts/Level/Entities/BaseEntity.h"
#include "Assets/Scripts/Level/Touch/BackgroundTrigger.h"
#include "Engine/Scene/Component.h"

/// A touch component: what the router hands touches to.
class IEntityBackgroundTrigger {
public:
    virtual ~IEntityBackgroundTrigger() = default;

    /// Whether it counts as pressed.
    virtual bool IsHold() const = 0;

    /// While this is off it ignores every touch, though its object still shields those behind it.
    virtual bool Active() const = 0;
    virtual void SetActive(bool active) = 0;

    virtual Engine::SceneObject& SceneObject() const = 0;
    virtual void ActiveAction(BackgroundTrigger::TypeTouch touch, Engine::Vector3 position) = 0;

    /// Puts its object back to rest.
    virtual void ResetDefault() = 0;

    template <class T>
    bool IsOfType() const {
        return dynamic_cast<const T*>(this) != nullptr;
    }
};

/// The base of the touch components. One overrides the handlers it needs and, as a rule, calls the base's first.
class EntityBackgroundTrigger : public Engine::Component, public IEntityBackgroundTrigger {
public:
    using Objects = std::vector<Engine::Ref<Engine::SceneObject>>;

    static void Describe(Engine::TypeBuilder<EntityBackgroundTrigger>& type);

    /// The test of a wait list: true when none of its entities is still ready.
    static bool CheckListBaseEntityKilled(const EntityList& entities);

    /// These tell each object's `ITouchEvent`, and answer whether any had one.
    static bool OnPointerDownEventCallBack(const Objects& objects);
    static bool OnPointerUpEventCallBack(const Objects& objects);

    bool IsHold() const override { return _isHold; }
    bool Active() const override { return _active; }
    void SetActive(bool active) override { _active = active; }
    Engine::SceneObject& SceneObject() const override { return Owner(); }
    void ActiveAction(BackgroundTrigger::TypeTouch touch, Engine::Vector3 position) override;
    void ResetDefault() override {}

protected:
    void OnCreated() override;

    // Positions are in the world.
    virtual void TouchDown(Engine::Vector3 position);
    virtual void TouchDrag(Engine::Vector3 /*position*/) {}
    virtual void TouchUp(Engine::Vector3 /*position*/) { _isHold = false; }
    virtual void PointerDown(Engine::Vector3 position);
    virtual void PointerUp(Engine::Vector3 /*position*/) { _isHold = false; }

    Objects _targets;  ///< What it acts on; its own object when left empty.
    Engine::Ref<IBackgroundTrigger> _backgroundTrigger;
    bool _isHold = false;

private:
    bool _active = true;
};
