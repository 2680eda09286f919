#pragma once

#include <cstdint>

#include "Engine/Core/Task.h"

/// Game time, in seconds.
namespace Engine::Time {

/// The length of one physics step.
inline constexpr float FixedDelta = 1.0f / 60;

/// The length of this frame, multiplied by the time scale.
float Delta();
float UnscaledDelta();

/// The time since the application started.
double Now();
double UnscaledNow();

std::int64_t FrameCount();

void SetScale(float scale);

/// The frames a second at which a window paces itself.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

/// Completes after that much scaled time, in a later frame than this one.
Task<> Delay(float seconds);

/// Starts a frame. Called by the application.
void Advance(float unscaledDelta);

}  // namespace Engine::Time
