#pragma once

#include "Assets/Scripts/Level/Core/Constants.h"
#include "Assets/Scripts/Level/Entities/BaseEntity.h"

namespace GameHold {

/// Fills with the time played, and completes the level when it is full. Killing it only empties it.
class Clock final : public BaseEntity {
public:
    static void Describe(Engine::TypeBuilder<Clock>& type);

    EResult GetResult() const;
    bool Kill() override;

private:
    void Validate() const;
    void OnFirstFrame() override;
    void OnUpdate() override;

    Engine::Ref<Engine::SceneObject> Fill;  ///< The hand, which makes half a turn clockwise.
    float duration = 5;                     ///< Seconds.
    float _fillValue = 0;                   ///< Seconds held so far.
};

/// Never dies: a kill tosses it up again from where it started, and passes on to its `dieTogether`, usually the clock.
class Ball final : public BaseEntity {
public:
    static void Describe(Engine::TypeBuilder<Ball>& type) { type.Base<BaseEntity>(); }

    bool Kill() override;

private:
    void OnFirstFrame() override { _originPosition = Owner().Position(); }

    Engine::Vector3 _originPosition{0};  ///< World units: where it is tossed from.
};

}  // namespace GameHold
