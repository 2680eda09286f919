#pragma once

#include <vector>

#include "Assets/Scripts/Level/Auto/AutoComponent.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"

/// Shows or hides its object.
class AutoActivateComponent final : public AutoComponent {
public:
    static void Describe(Engine::TypeBuilder<AutoActivateComponent>& type);

    void Play() override;

private:
    void OnCreated() override;

    bool _status = false;
    bool _awake = false;  ///< Starts the object in the opposite state: how one is hidden until its moment.
    EntityList _killWhenCompleted;
};

/// Switches colliders on or off.
class AutoActivateCollider final : public AutoComponent {
public:
    static void Describe(Engine::TypeBuilder<AutoActivateCollider>& type);

    void Play() override;

private:
    void OnCreated() override;
    void EnableTargets(bool enabled);

    bool _status = false;
    bool _awake = false;  ///< Starts them in the opposite state.
    std::vector<Engine::Ref<Engine::Collider>> _target;
};

/// Changes the type of rigid bodies, by default its own.
class AutoChangeBodyType2D final : public AutoComponent {
public:
    static void Describe(Engine::TypeBuilder<AutoChangeBodyType2D>& type);

    void Play() override;

private:
    void OnCreated() override;
    void ChangeTargets(Engine::BodyType bodyType);

    bool _awakeChangeType = false;  ///< Starts them as `_changeType`, and plays to `_defaultType`.
    Engine::BodyType _defaultType = Engine::BodyType::Dynamic;
    Engine::BodyType _changeType = Engine::BodyType::Dynamic;
    std::vector<Engine::Ref<Engine::Rigidbody>> _target;
};

/// Destroys its object.
class AutoDestroy final : public AutoComponent {
public:
    static void Describe(Engine::TypeBuilder<AutoDestroy>& type);

    void Play() override;

private:
    EntityList _killWhenCompleted;
};
