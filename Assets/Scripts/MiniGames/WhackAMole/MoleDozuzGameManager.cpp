/*
 * Drives the game from one record per hole and a pool of creatures. OnCreated builds the score
 * bar, the holes and the first creatures, then hooks Step into the level's real-time updates. Each
 * tick clears the records of creatures that are done, then may show a mole and an enemy in free
 * holes. A tap comes back from Moleling through TouchHole to Hit, which changes the sprite, sends
 * the creature down and settles the score. The creature frees itself when its tween ends, but its
 * hole stays taken until the next tick.
 */
#include "Assets/Scripts/MiniGames/WhackAMole/MoleDozuzGameManager.h"

#include <algorithm>
#include <stdexcept>

#include "Assets/Scripts/Level/Auto/AutoLooks.h"
#include "Assets/Scripts/Level/Common/TransformComponent.h"
#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Level/Core/ObjectFactory.h"
#include "Assets/Scripts/Level/Status/HeartBarStatus.h"
#include "Assets/Scripts/MiniGames/WhackAMole/HoleMoleDozuz.h"
#include "Assets/Scripts/MiniGames/WhackAMole/Moleling.h"
#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Physics/Collider.h"
#include "Runtime/Core/ServiceLocator.h"

using namespace Engine;

namespace {

// Just a head start: GetMolelingFreedom adds another creature when none is free.
constexpr int FirstPoolSize = 5;
constexpr int OrdersPerHole = 10;
constexpr std::size_t ShownSprite = 0;
constexpr std::size_t HitSprite = 1;

// A negative height gives a point below the component.
Vector3 Above(const Component& component, float height) {
    return component.Owner().Position() + Vector3(0, height, 0);
}

// A value of 1 with a deviation of 0.2 draws from 0.8 to 1.2.
float Around(float value, float deviation) {
    return Random::Range(value - deviation, value + deviation);
}

}  // namespace

void MoleDozuzGameManager::Describe(TypeBuilder<MoleDozuzGameManager>& type) {
    type.Base<PlayerController, IActionRealtime>()
        .Field("_holeObjectKey", &MoleDozuzGameManager::_holeObjectKey)
        .Field("_molelingObjectKey", &MoleDozuzGameManager::_molelingObjectKey)
        .Field("_hammerEffectObjectKey", &MoleDozuzGameManager::_hammerEffectObjectKey)
        .Field("_gridSpawnHole", &MoleDozuzGameManager::_gridSpawnHole)
        .Field("_distence", &MoleDozuzGameManager::_distence)
        .Field("_container", &MoleDozuzGameManager::_container)
        .Field("_winType", &MoleDozuzGameManager::_winType)
        .Field("_scoreDefault", &MoleDozuzGameManager::_scoreDefault)
        .Field("_killEntitiesWhenCompleted", &MoleDozuzGameManager::_killEntitiesWhenCompleted)
        .Field("_ratioShowMoleling", &MoleDozuzGameManager::_ratioShowMoleling)
        .Field("_ratioShowEnemy", &MoleDozuzGameManager::_ratioShowEnemy)
        .Field("_timeCountdown", &MoleDozuzGameManager::_timeCountdown)
        .Field("_durationShow", &MoleDozuzGameManager::_durationShow)
        .Field("_durationShowDeviation", &MoleDozuzGameManager::_durationShowDeviation)
        .Field("_durationHide", &MoleDozuzGameManager::_durationHide)
        .Field("_durationHideDeviation", &MoleDozuzGameManager::_durationHideDeviation)
        .Field("_durationDelay", &MoleDozuzGameManager::_durationDelay)
        .Field("_timeDelayWhenBeated", &MoleDozuzGameManager::_timeDelayWhenBeated)
        .Field("_timeHideWhenBeated", &MoleDozuzGameManager::_timeHideWhenBeated)
        .Field("_shakePreset", &MoleDozuzGameManager::_shakePreset)
        .Field("_spriteMolelings", &MoleDozuzGameManager::_spriteMolelings)
        .Field("_spriteEnemyMolelings", &MoleDozuzGameManager::_spriteEnemyMolelings)
        .Field("_molelingHit", &MoleDozuzGameManager::_molelingHit)
        .Field("_enemyHit", &MoleDozuzGameManager::_enemyHit)
        .Validate(&MoleDozuzGameManager::Validate);
}

// Sprites are picked by the fixed indexes 0 and 1, so a shorter list would be read out of bounds.
// An entry may still be null, which leaves the creature's picture as it is.
void MoleDozuzGameManager::Validate() const {
    if (_spriteMolelings.size() != 2 || _spriteEnemyMolelings.size() != 2) {
        throw std::invalid_argument("Each kind of creature needs two sprites");
    }
}

void MoleDozuzGameManager::OnCreated() {
    PlayerController::OnCreated();
    if (!_container) {
        _container = Owner();
    }
    _currenScore = _scoreDefault;
    // Each creature looks the manager up in its own OnCreated, so this has to come before the
    // first AddMoleling.
    Zorvane::ServiceLocator::Instance().Provide(*this);
    _scoreBar = CreateBar(ScoreBarObjectKey).RequireComponent<IHeartBarStatus>();
    _scoreBar->SetHeart(_currenScore);
    GenerateGridHole();
    for (int count = 0; count < FirstPoolSize; ++count) {
        AddMoleling();
    }
    RegisterRuntime();
}

void MoleDozuzGameManager::GenerateGridHole() {
    const Ref<SceneObject> holeTemplate = _objectFactory->Get(_holeObjectKey);
    // Centres the grid on the container's origin: for 3 by 3 the middle is (1, 1), so at a
    // distance of 0.5 the first hole lies at local (-0.5, -0.5).
    const Vector2 middle = (Vector2(_gridSpawnHole) - 1.0f) / 2.0f;
    for (int column = 0; column < _gridSpawnHole.x; ++column) {
        for (int row = 0; row < _gridSpawnHole.y; ++row) {
            SceneObject& object = Instantiate(*holeTemplate, _container.Get());
            // World z goes to 0 first; the next line then sets x and y in local space and keeps
            // the local z that came of it.
            object.SetPosition({Vector2(object.Position()), 0});
            object.SetLocalPosition({(Vector2(column, row) - middle) * _distence, object.LocalPosition().z});
            auto& hole = object.RequireComponent<HoleMoleDozuz>();
            // Holes on the same diagonal share a range: column 0, row 1 and column 1, row 0 both
            // start at 10.
            hole.SetOrderLayer(OrdersPerHole * (column + row), OrdersPerHole);
            _holeObjects.emplace_back().hole = hole;
        }
    }
}

void MoleDozuzGameManager::RegisterRuntime() {
    _levelView->RegisterActionRealTime(*this, [this](float delta) { Step(delta); });
}

void MoleDozuzGameManager::Step(float delta) {
    _counter += delta;
    if (_counter < _timeCountdown) {
        return;
    }
    // Carries the excess over: with a countdown of 1, a counter of 1.2 leaves 0.2. A long delta
    // still gives one tick per call, and later calls make up the rest.
    _counter -= _timeCountdown;
    // Has to run before anything is shown. A creature reused while an old record still pointed at
    // it would belong to two holes at once.
    ReleaseMoleling();
    // These are two separate draws, so one tick may show a mole, an enemy, both or neither.
    const bool showsMoleling = Random::Range(0.0f, 1.0f) <= _ratioShowMoleling;
    const bool showsEnemy = Random::Range(0.0f, 1.0f) <= _ratioShowEnemy;
    if (showsMoleling) {
        ShowInFreeHole(ObjectType::Moleling);
    }
    if (showsEnemy) {
        ShowInFreeHole(ObjectType::Enemy);
    }
}

void MoleDozuzGameManager::ReleaseMoleling() {
    for (HoleInfo& record : _holeObjects) {
        if (record.moleling && record.moleling->Freedom()) {
            record.moleling = nullptr;
        }
    }
}

void MoleDozuzGameManager::ShowInFreeHole(ObjectType type) {
    std::vector<HoleInfo*> free;
    for (HoleInfo& record : _holeObjects) {
        if (record.hole && !record.moleling) {
            free.push_back(&record);
        }
    }
    // With no free hole the creature is skipped for this tick, not queued. When both kinds are
    // shown, the enemy's search already sees the mole's hole as taken.
    if (!free.empty()) {
        const auto& sprite =
            type == ObjectType::Enemy ? _spriteEnemyMolelings[HitSprite] : _spriteMolelings[ShownSprite];
        SetUpMoleling(*free[Random::Range(0, static_cast<int>(free.size()))], sprite, type);
    }
}

void MoleDozuzGameManager::SetUpMoleling(HoleInfo& record, const std::shared_ptr<Sprite>& sprite, ObjectType type) {
    Moleling& moleling = GetMolelingFreedom();
    record.moleling = moleling;
    // Makes the creature hittable; the first hit takes this point away.
    record.hp = 1;
    record.objectType = type;

    // With a half height of 1 the creature travels from 1 below the hole's position to 0.5 above
    // it.
    const Vector3 down = Above(*record.hole, -moleling.HalfHeight());
    const Vector3 up = Above(*record.hole, moleling.HalfHeight() / 2);
    moleling.SetSprite(sprite);
    // ShowUp tweens from wherever the creature stands and uses `down` just for the way back, so it
    // has to be placed first.
    moleling.SetPosition(down);
    moleling.SetSortGroupLayer(record.hole->BackSortLayer() + 1);
    const float rise = Around(_durationShow, _durationShowDeviation);
    const float sink = Around(_durationHide, _durationHideDeviation);
    moleling.ShowUp({}, true, down, up, rise, sink, _durationDelay);
}

Moleling& MoleDozuzGameManager::GetMolelingFreedom() {
    const auto free = std::ranges::find_if(_molelings, [](const Ref<Moleling>& each) { return each->Freedom(); });
    return free != _molelings.end() ? **free : AddMoleling();
}

Moleling& MoleDozuzGameManager::AddMoleling() {
    const SceneObject& object = Instantiate(*_objectFactory->Get(_molelingObjectKey), _container.Get());
    // A new creature starts out free and inactive, so it can wait in the pool or be shown at once.
    // The result refers to the component, not to the vector's element, so it outlasts a later
    // growth of the pool.
    return *_molelings.emplace_back(object.RequireComponent<Moleling>());
}

void MoleDozuzGameManager::TouchHole(Moleling& moleling, Vector3 position) {
    for (HoleInfo& record : _holeObjects) {
        // The hit points rule out further taps while a hit creature waits and sinks, when its
        // record still points at it.
        if (record.moleling == &moleling && record.hp > 0 &&
            record.hole->RequireComponent<Collider>().GetBounds().Contains(position)) {
            Hit(record);
        }
    }
}

void MoleDozuzGameManager::Hit(HoleInfo& record) {
    Moleling& moleling = *record.moleling;
    const bool isEnemy = record.objectType == ObjectType::Enemy;
    moleling.SetSprite((isEnemy ? _spriteEnemyMolelings : _spriteMolelings)[HitSprite]);
    ShowHammer(moleling);
    CameraController::Main().Shake(_shakePreset);
    record.GetDamage(1);
    // Ends the visit first, as its sinking would otherwise compete with the one that Hide starts.
    moleling.MolelingBeated();
    // With the default times the creature is gone one second after the hit: 0.75 of waiting and
    // 0.25 of sinking.
    moleling.Hide(Above(*record.hole, -moleling.HalfHeight()), _timeHideWhenBeated, _timeDelayWhenBeated, {});

    const bool countsDown = _winType == WinType::ZeroScore;
    // In the countdown a mole gives -1 and an enemy 0; in an endless game a mole gives 1 and an
    // enemy -1.
    SetScore(countsDown ? (isEnemy ? 0 : -1) : (isEnemy ? -1 : 1));
    Pindle::Utils::PlaySound(isEnemy ? _enemyHit : _molelingHit);
    if (countsDown && isEnemy) {
        // This damages the player, while the call on the record above damaged the creature. The
        // tint then plays on the hammer that ShowHammer has just made.
        GetDamage(1);
        PlayAutoChangeColorSprite(*_lastHammer);
    }
}

void MoleDozuzGameManager::ShowHammer(const Moleling& moleling) {
    // Removing the last hammer here keeps it to one at a time, however fast the hits come.
    if (_lastHammer) {
        _lastHammer->Destroy();
    }
    _lastHammer = Instantiate(*_objectFactory->Get(_hammerEffectObjectKey), _container.Get());
    // A hammer without this component stays where it was created.
    if (auto* transform = _lastHammer->GetComponent<ITransformComponent>()) {
        transform->SetPosition(Above(moleling, moleling.HalfHeight() / 2));
    }
}

void MoleDozuzGameManager::SetScore(int change) {
    // The sum is taken in double, as adding two large ints could overflow. A score of 0 with a
    // change of -1 stays 0.
    _currenScore = std::max(Math::TruncateToInt(static_cast<double>(_currenScore) + change), 0);
    _scoreBar->SetHeart(_currenScore);
    // In an endless game 0 is just the floor, and reaching it kills nothing.
    if (_currenScore == 0 && _winType == WinType::ZeroScore) {
        BaseEntity::KillReady(_killEntitiesWhenCompleted);
    }
}

// Walks the whole tree below `parent`, depth first, but passes over a tint on `parent` itself.
void MoleDozuzGameManager::PlayAutoChangeColorSprite(const SceneObject& parent) {
    for (const SceneObject* child : parent.Children()) {
        if (auto* tint = child->GetComponent<AutoChangeColorSprite>()) {
            tint->Init();
            tint->Play();
        }
        PlayAutoChangeColorSprite(*child);
    }
}
