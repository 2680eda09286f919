#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Level/Core/IActionRealtime.h"
#include "Assets/Scripts/Level/Entities/BaseEntity.h"
#include "Assets/Scripts/Level/Status/PlayerController.h"
#include "Engine/Render/CameraController.h"
#include "Engine/Render/Sprite.h"

class HoleMoleDozuz;
class Moleling;

/// The whack-a-mole game: it lays out a grid of holes, pops creatures out of free ones at every tick, and keeps the
/// score. It is also the level's player status. It needs a result check that watches its kill list.
class MoleDozuzGameManager final : public PlayerController, public IActionRealtime {
public:
    static constexpr char ScoreBarObjectKey[] = "ScoreBar";

    enum class WinType {
        Endless,    ///< A mole adds a point and an enemy takes one. Something else ends the level.
        ZeroScore,  ///< Moles count the score down to the win, and an enemy costs a heart.
    };

    enum class ObjectType { Moleling, Enemy };

    struct HoleInfo {
        void GetDamage(int value) { hp = std::max(hp - value, 0); }

        Engine::Ref<HoleMoleDozuz> hole;
        Engine::Ref<Moleling> moleling;  ///< None while the hole is free.
        int hp = 0;                      ///< 0 once the creature has been hit.
        ObjectType objectType = ObjectType::Moleling;
    };

    static void Describe(Engine::TypeBuilder<MoleDozuzGameManager>& type);

    /// Column by column, each from the bottom.
    const std::vector<HoleInfo>& Holes() const { return _holeObjects; }
    int Score() const { return _currenScore; }

    /// A tap on a creature. It hits once, and only within the bounds of the creature's hole.
    void TouchHole(Moleling& moleling, Engine::Vector3 position);

    /// Adds to the score, which stops at 0.
    void SetScore(int change);

private:
    void Validate() const;
    void OnCreated() override;
    void GenerateGridHole();
    void RegisterRuntime();

    void Step(float delta);
    void ReleaseMoleling();
    void ShowInFreeHole(ObjectType type);
    void SetUpMoleling(HoleInfo& record, const std::shared_ptr<Engine::Sprite>& sprite, ObjectType type);
    Moleling& GetMolelingFreedom();
    Moleling& AddMoleling();

    void Hit(HoleInfo& record);
    void ShowHammer(const Moleling& moleling);
    static void PlayAutoChangeColorSprite(const Engine::SceneObject& parent);

    // The field. Keys are the object factory's.
    std::string _holeObjectKey;
    std::string _molelingObjectKey = "VuviroriMoleling";
    std::string _hammerEffectObjectKey = "HammerAnimationMoleling";
    Engine::Vector2Int _gridSpawnHole{3, 3};      ///< Columns and rows.
    float _distence = 0.5f;                       ///< Between holes, in world units.
    Engine::Ref<Engine::SceneObject> _container;  ///< The parent of all it spawns; its own object when not set.

    // The rules.
    WinType _winType = WinType::ZeroScore;
    int _scoreDefault = 0;  ///< Points at the start.
    EntityList _killEntitiesWhenCompleted;
    float _ratioShowMoleling = 0;  ///< The chance at each tick, 0..1.
    float _ratioShowEnemy = 0;     ///< The chance, 0 to 1, that a creature shown is an enemy.

    // The pace, in seconds.
    float _timeCountdown = 0;            ///< Seconds between ticks.
    float _durationShow = 0;             ///< Seconds of the rise.
    float _durationShowDeviation = 0;    ///< Seconds either side of `_durationShow`.
    float _durationHide = 0;             ///< Seconds of the sinking.
    float _durationHideDeviation = 0;    ///< Seconds either side of `_durationHide`.
    float _durationDelay = 0;            ///< Seconds that a creature stays up.
    float _timeDelayWhenBeated = 0.75f;  ///< Seconds that a hit creature stays before it sinks.
    float _timeHideWhenBeated = 0.25f;   ///< Seconds that a hit creature takes to sink.

    // The look and the sound.
    std::shared_ptr<Engine::ShakePreset> _shakePreset;
    std::vector<std::shared_ptr<Engine::Sprite>> _spriteMolelings{2};       ///< Shown, and hit.
    std::vector<std::shared_ptr<Engine::Sprite>> _spriteEnemyMolelings{2};  ///< The second serves for both.
    Audio _molelingHit = Audio::NotSet;
    Audio _enemyHit = Audio::NotSet;

    std::vector<HoleInfo> _holeObjects;
    std::vector<Engine::Ref<Moleling>> _molelings;  ///< The pool, which never shrinks.
    Engine::Ref<Engine::SceneObject> _lastHammer;
    Engine::Ref<IHeartBarStatus> _scoreBar;
    int _currenScore = 0;  ///< Points, never below 0.
    float _counter = 0;    ///< Seconds towards the next tick.
};
