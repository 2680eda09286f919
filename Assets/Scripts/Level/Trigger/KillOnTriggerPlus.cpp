/*
 * Wears an entity down by contact and kills it when its hit points run out. Contacts and a timer
 * share _canGetDamage: a contact that passes the checks spends it on one hit, and the timer
 * registered in OnCreated gives it back. The last hit plays the completion components, kills the
 * entity and clears _activate, which stops both contacts and timer. With _useProcessBar on, an
 * accepted contact also refreshes the group's progress bar, whether it hurt or not.
 */
#include "Assets/Scripts/Level/Trigger/KillOnTriggerPlus.h"

#include <algorithm>

#include "Assets/Scripts/Level/Auto/AutoComponent.h"
#include "Assets/Scripts/Level/Core/GameConfigs.h"
#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Level/Core/UserTempData.h"
#include "Assets/Scripts/Level/Status/PlayerController.h"
#include "Assets/Scripts/Level/Touch/EntityBackgroundTrigger.h"
#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider.h"
#include "Runtime/Core/ServiceLocator.h"

using namespace Engine;
using Zorvane::ServiceLocator;

namespace {

// For the log message below; empty if the level being played has no template.
std::string PlayingLevelName() {
    const auto& locator = ServiceLocator::Instance();
    const SceneObject* level =
        locator.Resolve<GameConfigs>().GetLevelTemplate(locator.Resolve<UserTempData>().LevelPlaying());
    return level ? level->Name() : "";
}

}  // namespace

void KillOnTriggerPlus::Describe(TypeBuilder<KillOnTriggerPlus>& type) {
    type.Base<BaseEntity>()
        .Field("_maxHp", &KillOnTriggerPlus::_maxHp)
        .Field("_timeGetDamage", &KillOnTriggerPlus::_timeGetDamage)
        .Field("_enemyKey", &KillOnTriggerPlus::_enemyKey)
        .Field("_damagedAudio", &KillOnTriggerPlus::_damagedAudio)
        .Field("_ignoreTargetBackgroundTrigger", &KillOnTriggerPlus::_ignoreTargetBackgroundTrigger)
        .Field("_waitEntities", &KillOnTriggerPlus::_waitEntities)
        .Field("_playAutoComponentWhenCompleted", &KillOnTriggerPlus::_playAutoComponentWhenCompleted)
        .Field("_useProcessBar", &KillOnTriggerPlus::_useProcessBar)
        .Field("_addThisToVictim", &KillOnTriggerPlus::_addThisToVictim)
        .Field("_victim", &KillOnTriggerPlus::_victim);
}

void KillOnTriggerPlus::OnCreated() {
    _currentHp = _maxHp;
    // An empty group gets this entity even with _addThisToVictim off, so that the bar has
    // something to show. A group that already lists it does not get it again, which would count
    // its damage twice.
    if (_victim.empty() || (_addThisToVictim && std::ranges::count(_victim, Ref(this)) == 0)) {
        _victim.emplace_back(this);
    }
    LevelView::Current().RegisterActionRealTime(*this, [this](float delta) {
        if (_activate && !_canGetDamage) {
            Pindle::Utils::Countdown(delta, _timeGetDamage, _counter, _canGetDamage);
        }
    });
}

void KillOnTriggerPlus::OnTriggerOverlap(Collider& other) {
    if (!_activate || Settings::isPaused || !EntityBackgroundTrigger::CheckListBaseEntityKilled(_waitEntities) ||
        !IsEnemy(other.Owner())) {
        return;
    }
    // Spending the flag here limits the damage to one point per wait, however many enemies
    // overlap.
    if (std::exchange(_canGetDamage, false)) {
        TakeHit();
    }
    if (_useProcessBar) {
        UpdateProcessBar();
    }
}

// An object without a BaseEntity can hurt this one only under the key "none".
bool KillOnTriggerPlus::IsEnemy(const SceneObject& object) const {
    if (_enemyKey == "none") {
        return true;
    }
    const BaseEntity* entity = object.GetComponent<BaseEntity>();
    return entity && entity->Key() == _enemyKey &&
           (_ignoreTargetBackgroundTrigger ||
            ServiceLocator::Instance().Resolve<IBackgroundTrigger>().IsTarget() == &object);
}

// A fractional _maxHp takes the next whole number of hits: 2.5 goes to 1.5, 0.5 and -0.5, so the
// third hit kills.
void KillOnTriggerPlus::TakeHit() {
    _currentHp -= 1;
    Pindle::Utils::PlaySound(_damagedAudio);
    if (_currentHp <= 0) {
        Pindle::Utils::PlayListAutoComponent(_playAutoComponentWhenCompleted);
        Kill();
        _activate = false;
    }
}

void KillOnTriggerPlus::UpdateProcessBar() const {
    const auto player = ServiceLocator::Instance().TryResolve<PlayerController>();
    if (!player) {
        Log::Error("Level {} don't have Player Controller!!!", PlayingLevelName());
        return;
    }
    // Damage so far, out of the maximum: a victim with _maxHp 3 and one hit left gives {2, 3}.
    // Empty references drop out, and if none are left the bar is not touched.
    std::vector<IPlayerController::Progress> parts;
    for (const Ref<KillOnTriggerPlus>& victim : _victim) {
        if (victim) {
            parts.push_back({victim->_maxHp - victim->_currentHp, victim->_maxHp});
        }
    }
    if (!parts.empty()) {
        player->SetProcessBar(parts);
    }
}
