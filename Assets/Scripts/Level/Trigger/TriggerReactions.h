#pragma once

#include <memory>
#include <vector>

#include "Assets/Scripts/Level/Entities/BaseEntity.h"
#include "Engine/Physics/ContactListeners.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tween.h"

/// A trigger that minds certain objects, and only once its wait list is dead.
class TargetTrigger : public Engine::Component, public Engine::ITriggerListener {
public:
    static void Describe(Engine::TypeBuilder<TargetTrigger>& type);

protected:
    bool IsWaiting() const;
    bool IsTarget(const Engine::Collider& other) const;

private:
    std::vector<Engine::Ref<Engine::SceneObject>> _targetObjects;
    EntityList _waitEntitiesKill;
};

/// Shows other sprites while one of its target objects is inside.
class ChangeSpriteOnTriggerPlus final : public TargetTrigger {
public:
    struct Target {
        static void Describe(Engine::TypeBuilder<Target>& type);

        Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
        std::shared_ptr<Engine::Sprite> spriteChange;
        std::shared_ptr<Engine::Sprite> originalSprite;
    };

    static void Describe(Engine::TypeBuilder<ChangeSpriteOnTriggerPlus>& type);

    void OnTriggerContact(Engine::Collider& other) override;
    void OnTriggerLeave(Engine::Collider& other) override;

private:
    void Show(const Engine::Collider& other, std::shared_ptr<Engine::Sprite> Target::* sprite) const;

    std::vector<Target> _targets;
    bool _revert = true;
};

/// Turns a target object while it is inside, like a jug over a cup. The sounds play for any collider.
class RotationOnTriggerPlus final : public TargetTrigger {
public:
    static void Describe(Engine::TypeBuilder<RotationOnTriggerPlus>& type);

    void OnTriggerContact(Engine::Collider& other) override;

    /// Its collider is off while a target turns back, so that the turn cannot swing the target in again.
    void OnTriggerLeave(Engine::Collider& other) override;

private:
    struct Turn {
        Engine::Ref<Engine::SceneObject> object;
        Engine::Vector3 restingAngles;  ///< Local degrees, as they were when it first came in.
        Engine::Tween tween;
    };

    Turn* FindTurn(const Engine::Collider& other);
    void Start(Turn& turn, Engine::Vector3 angles);

    Engine::Vector3 _targetRotation{0};  ///< Local angles, in degrees.
    float _duration = 0.1f;              ///< Seconds of each turn.
    Engine::Ease _easeType = Engine::Ease::Linear;
    Audio _audioEnter = Audio::NotSet;
    Audio _audioExit = Audio::NotSet;
    std::vector<Turn> _tweens;
};

/// Destroys the objects with one of its tags that touch it.
class TriggerDestroyObject final : public Engine::Component, public Engine::ITriggerListener {
public:
    /// Each stands for the object tag of its name.
    enum class Tag { Bullet, Bullet1 };

    static void Describe(Engine::TypeBuilder<TriggerDestroyObject>& type);

    void OnTriggerContact(Engine::Collider& other) override;

private:
    std::vector<Tag> _tag;
};
