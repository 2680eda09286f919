/*
 * Keeps one shared clock that Advance moves a frame at a time and that the other functions read or
 * set up. Scaled and unscaled time grow side by side, so a scale of 0 stops Now while UnscaledNow
 * and the frame count go on. Delay leaves its wait to the shared TimedCalls, which compares due
 * times with the same scaled Now.
 */
#include "Engine/Core/Time.h"

#include <stdexcept>

#include "Engine/Core/System.h"
#include "Engine/Core/TimedCalls.h"

namespace Engine::Time {
namespace {

struct Clock {
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    std::int64_t frameCount = 0;
    float scale = 1;
    int targetFrameRate = 60;
};

}  // namespace

float Delta() {
    return Shared<Clock>().delta;
}

float UnscaledDelta() {
    return Shared<Clock>().unscaledDelta;
}

double Now() {
    return Shared<Clock>().now;
}

double UnscaledNow() {
    return Shared<Clock>().unscaledNow;
}

std::int64_t FrameCount() {
    return Shared<Clock>().frameCount;
}

void SetScale(float scale) {
    // The negated test refuses NaN as well, for which scale < 0 would be false.
    if (!(scale >= 0)) {
        throw std::invalid_argument("The time scale cannot be negative");
    }
    Shared<Clock>().scale = scale;
}

int TargetFrameRate() {
    return Shared<Clock>().targetFrameRate;
}

void SetTargetFrameRate(int rate) {
    if (rate <= 0) {
        throw std::invalid_argument("The frame rate must be positive");
    }
    Shared<Clock>().targetFrameRate = rate;
}

Task<> Delay(float seconds) {
    TaskSource<> source;
    // The request names no owner, so no Cancel can match it.
    Shared<TimedCalls>().Add({.delay = seconds, .action = [source] { source.TrySetResult(); }});
    return source.GetTask();
}

void Advance(float unscaledDelta) {
    Clock& clock = Shared<Clock>();
    clock.unscaledDelta = unscaledDelta;
    clock.delta = unscaledDelta * clock.scale;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;
    ++clock.frameCount;
}

}  // namespace Engine::Time
