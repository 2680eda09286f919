#pragma once

#include <string>
#include <vector>

#include "Assets/Scripts/Level/Core/IActionRealtime.h"
#include "Assets/Scripts/Level/Entities/BaseEntity.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

/// Something that another component can set off.
class IPlay {
public:
    virtual ~IPlay() = default;

    virtual Engine::SceneObject& SceneObject() const = 0;
    virtual void Play() = 0;
    virtual void End() = 0;
};

class IAuto {
public:
    virtual ~IAuto() = default;

    /// Runs its creation step again.
    virtual void Init() = 0;

    /// Plays at once, whatever it was waiting for.
    virtual void PlayEffect() = 0;

    /// In seconds. They count from the next `ResetStatus` or `Init`.
    virtual void SetDuration(float seconds) = 0;
    virtual void SetDelay(float seconds) = 0;

    /// Makes it play again, after its delay and its duration.
    virtual void ResetStatus() = 0;

    virtual void AddWaitEntity(const EntityList& entities) = 0;
    virtual void ClearWaitEntity() = 0;
};

/// A reaction that plays by itself, once: when its wait entities are dead and its delay is over, it activates its
/// object and plays. It only starts waiting once its object has been active.
class AutoComponent : public Engine::Component, public IAuto, public IActionRealtime, public IPlay {
public:
    static void Describe(Engine::TypeBuilder<AutoComponent>& type);

    bool Completed() const { return _completed; }
    float GetDuration() const { return _duration; }
    float GetDelay() const { return _delay; }

    void Init() override { OnCreated(); }
    void PlayEffect() override { Play(); }
    void SetDuration(float seconds) override { _duration = seconds; }
    void SetDelay(float seconds) override { _delay = seconds; }
    void ResetStatus() override;
    void AddWaitEntity(const EntityList& entities) override;
    void ClearWaitEntity() override { _waitEntities.clear(); }

    Engine::SceneObject& SceneObject() const override { return Owner(); }
    void End() override {}

    /// What all kinds do: plays the chain, and makes its object untouchable for the delay plus the duration.
    void Play() override;
    virtual void StopEffect() {}

protected:
    void OnCreated() override;

    /// Hands a tween to its object's `TweenComponent`.
    void Hold(const Engine::Tween& tween);

    /// Keeps its collider as it is now, instead of enabling it when the lock that `Play` began runs out.
    void CancelColliderLock();

    float _delay = 0;     ///< Seconds between the death of the wait entities and the play.
    float _duration = 0;  ///< Seconds that the effect takes.
    float _counter = 0;   ///< Seconds: a further wait after the delay, which only `ResetStatus` loads.
    bool _completed = false;

private:
    bool IsWaiting();
    void Step(float delta);

    bool _turnOffRealtime = false;  ///< It then plays only when another component says so.
    std::string _node;              ///< The author's note.
    EntityList _waitEntities;
    std::vector<Engine::Ref<AutoComponent>> _playAutoComponentWhenCompleted;
    float _delayCounter = 0;  ///< Seconds left of the delay; stops while paused.
    bool _playingChain = false;
};
