/*
 * Runs a clock that completes the level when it has filled up, and a ball whose kill tosses it up
 * again. The ball passes its kill on to `dieTogether`, and a clock in that list starts over from
 * zero.
 */
#include "Assets/Scripts/MiniGames/HoldTheBall/HoldTheBall.h"

#include <algorithm>

#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Level/Core/Settings.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Rigidbody.h"

using namespace Engine;

namespace GameHold {

void Clock::Describe(TypeBuilder<Clock>& type) {
    type.Base<BaseEntity>().Field("Fill", &Clock::Fill).Field("duration", &Clock::duration).Validate(&Clock::Validate);
}

void Clock::Validate() const {
    if (duration <= 0) {
        throw std::invalid_argument("the duration must be positive");
    }
}

EResult Clock::GetResult() const {
    constexpr float FullShare = 0.99f;
    // With a duration of 5, the level is complete at 4.95 seconds.
    return _fillValue >= FullShare * duration ? EResult::LevelCompleted : EResult::NotSet;
}

bool Clock::Kill() {
    _fillValue = 0;
    return true;
}

void Clock::OnFirstFrame() {
    LevelView::Current().AddCheckResult(*this, [this] { return GetResult(); });
}

void Clock::OnUpdate() {
    if (!Settings::isPaused) {
        _fillValue = std::min(_fillValue + Time::Delta(), duration);
        // Half the duration turns the hand by -90 degrees.
        Fill->SetEulerAngles({0, 0, -180 * _fillValue / duration});
    }
}

bool Ball::Kill() {
    constexpr Vector2 Toss{0, 100};
    PlaySound();
    AddEffect();
    Owner().SetPosition(_originPosition);
    Rigidbody& body = RequireComponent<Rigidbody>();
    // The old speed is cleared before the push, so each toss starts from rest.
    body.SetVelocity(Vector2(0));
    body.AddForce(Toss);
    KillEach(dieTogether);
    return true;
}

}  // namespace GameHold
