#pragma once

#include "Assets/Scripts/Level/Touch/EntityBackgroundTrigger.h"

/// Kills those of its target entities that a box on its object comes over: a swatter, a broom.
class TouchAndKillEntity final : public EntityBackgroundTrigger {
public:
    static void Describe(Engine::TypeBuilder<TouchAndKillEntity>& type);

    void CheckAndKill();

private:
    void OnCreated() override;
    void TouchDown(Engine::Vector3 position) override;
    void TouchDrag(Engine::Vector3 position) override;
    void TouchUp(Engine::Vector3 position) override;
    void KillIf(bool touchActs);

    bool _touchUp = false;
    bool _touchDrag = true;
    bool _touchDown = false;
    Engine::Ref<Engine::SceneObject> _targetPos;  ///< The box's centre; its own object when not set.
    Engine::Vector2 _radius{0.5f};                ///< World units: the box's full width and height.
    EntityList _targetEntity;
    EntityList _waitEntitiesKilled;
};

/// Kills its list, by default its own entity, on the release or on the press.
class TouchKillPlus final : public EntityBackgroundTrigger {
public:
    static void Describe(Engine::TypeBuilder<TouchKillPlus>& type);

    /// Does nothing while the wait list lives.
    void TouchKill();

private:
    void OnCreated() override;
    void TouchDown(Engine::Vector3 position) override;
    void TouchUp(Engine::Vector3 position) override;

    EntityList _entitiesTarget;
    EntityList _waitEntityKilled;
    BackgroundTrigger::TypeTouch _touchType = BackgroundTrigger::TypeTouch::Up;  ///< `Up` or `Down`.
};

/// Kills its list, by default its own entity, on every release: the dead too, so it can flip a switch.
class TouchKillPlusPlus final : public EntityBackgroundTrigger {
public:
    static void Describe(Engine::TypeBuilder<TouchKillPlusPlus>& type);

private:
    void OnCreated() override;
    void TouchUp(Engine::Vector3 position) override;

    EntityList _entitiesTarget;
    EntityList _waitEntityKilled;
};
