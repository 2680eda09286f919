#pragma once

#include "Assets/Scripts/Level/Results/Result.h"

namespace GamePlay::Activity {

/// Completed once its object is inactive.
class Hide final : public Result {
public:
    EResult GetResult() override { return CompletedIf(!Owner().IsActive()); }
};

/// Answers by whether its object's entity is still ready.
class ReadyResult final : public Result {
public:
    static void Describe(Engine::TypeBuilder<ReadyResult>& type);

    EResult GetResult() override;

private:
    EResult readyResult = EResult::NotSet;
    EResult notReadyResult = EResult::LevelCompleted;
};

/// Completed when at least two entities lie in its collider, at its z, and all are of one type.
class Same final : public Result {
public:
    EResult GetResult() override;
};

/// Completed when its local position is near the target on every flagged axis.
class TargetLocalPosition final : public Result {
public:
    static void Describe(Engine::TypeBuilder<TargetLocalPosition>& type);

    EResult GetResult() override;

private:
    float _radius = 0.1f;  ///< Local units off the target on each axis that counts.
    bool targetX = false;
    bool targetY = false;
    bool targetZ = false;
    float X = 0;  ///< Local units.
    float Y = 0;  ///< Local units.
    float Z = 0;  ///< Local units.
};

/// Completed within one degree of the target's local angles.
class TargetRotation : public Result {
public:
    static void Describe(Engine::TypeBuilder<TargetRotation>& type);

    EResult GetResult() override;

private:
    Engine::Vector3 targetRotation{0};  ///< Local degrees.
};

/// The same, and at a world position too.
class TargetTransform final : public TargetRotation {
public:
    static void Describe(Engine::TypeBuilder<TargetTransform>& type);

    EResult GetResult() override;

private:
    Engine::Vector3 targetPosition{0};  ///< World units.
};

}  // namespace GamePlay::Activity
