#pragma once

#include <string>
#include <vector>

#include "Assets/Scripts/Level/Core/IActionRealtime.h"
#include "Assets/Scripts/Level/Entities/BaseEntity.h"
#include "Engine/Physics/ContactListeners.h"

class AutoComponent;

/// An entity that is worn down, a hit point at a time, while an enemy stays in its trigger.
class KillOnTriggerPlus final : public BaseEntity, public IActionRealtime, public Engine::ITriggerListener {
public:
    static void Describe(Engine::TypeBuilder<KillOnTriggerPlus>& type);

    float GetCurrentHp() const { return _currentHp; }
    float GetMaxHp() const { return _maxHp; }

    void OnTriggerOverlap(Engine::Collider& other) override;
    void OnTriggerLeave(Engine::Collider& other) override { OnTriggerOverlap(other); }

private:
    void OnCreated() override;
    bool IsEnemy(const Engine::SceneObject& object) const;
    void TakeHit();
    void UpdateProcessBar() const;

    float _maxHp = 1;                ///< Hits.
    float _timeGetDamage = 1;        ///< Seconds between hits; the second follows the first at once.
    std::string _enemyKey = "none";  ///< "none" lets any collider hurt it.
    Audio _damagedAudio = Audio::NotSet;
    bool _ignoreTargetBackgroundTrigger = false;  ///< An enemy then hurts it even when the player is not holding it.
    EntityList _waitEntities;
    std::vector<Engine::Ref<AutoComponent>> _playAutoComponentWhenCompleted;
    bool _useProcessBar = false;
    bool _addThisToVictim = true;
    std::vector<Engine::Ref<KillOnTriggerPlus>> _victim;  ///< The group whose damage fills the progress bar.

    float _currentHp = 0;  ///< Hits left.
    bool _activate = true;
    bool _canGetDamage = true;
    float _counter = 0;  ///< Seconds left until it can be hit again; stops while paused.
};
