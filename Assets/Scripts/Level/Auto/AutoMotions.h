#pragma once

#include "Assets/Scripts/Level/Auto/AutoComponent.h"
#include "Engine/Tween/Ease.h"

/// Moves its object over the duration. Its kill list and its chain follow when it has arrived.
class AutoMovablePlus final : public AutoComponent {
public:
    static void Describe(Engine::TypeBuilder<AutoMovablePlus>& type);

    void Play() override;

private:
    EntityList _killWhenCompleted;
    bool _useTransformTarget = true;
    Engine::Ref<Engine::SceneObject> _targetMoveTo;
    bool _useVectorTarget = false;  ///< Counts only when `_useTransformTarget` is off.
    Engine::Vector2 _moveTo{0};     ///< World units, at z 0.
};

/// Shakes its object.
class AutoShake final : public AutoComponent {
public:
    static void Describe(Engine::TypeBuilder<AutoShake>& type);

    void Play() override;

private:
    float _power = 0;  ///< World units, degrees or a scale factor, for whichever is shaken.
    bool _usedPosition = false;
    bool _usedRotation = false;
    bool _usedScale = false;
    Engine::Ease _ease = Engine::Ease::Linear;
    float _durationTween = 0.01f;  ///< Seconds.
    std::vector<Engine::Tween> _shakes;
};

/// Turns its object over the duration, once or swaying for ever.
class AutoRotationComponent final : public AutoComponent {
public:
    static void Describe(Engine::TypeBuilder<AutoRotationComponent>& type);

    void Play() override;
    void RandomZ(float from, float to) { _toIndex.z = Engine::Random::Range(from, to); }

private:
    Engine::Vector3 _toIndex{0};  ///< Local angles, in degrees.
    EntityList _killWhenCompleted;
    Engine::Ease _ease = Engine::Ease::Unset;
    bool _loopGrass = false;  ///< Sways between the angles and their negatives.
};

/// Scales its object over the duration.
class AutoScaleComponent final : public AutoComponent {
public:
    static void Describe(Engine::TypeBuilder<AutoScaleComponent>& type);

    void Play() override;

private:
    void OnCreated() override;

    Engine::Vector3 _from{1};  ///< A factor on each axis, set at its creation.
    Engine::Vector3 _to{0};    ///< A factor on each axis.
};
