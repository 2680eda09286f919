/*
 * Runs the vibrator with the richest call that the system's API level allows. The first Vibrate
 * reads that level once; each call then checks for a motor, cancels if asked, and fits the
 * amplitude to the hardware. Older systems get a duration alone.
 */
#include "Runtime/Manager/Platform/Vibration.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Platform/Device/Device.h"

using Platform::Device;

namespace Zorvane::Internal {
namespace {

constexpr int FirstApiLevelWithEffects = 26;
constexpr int FullAmplitude = 255;

}  // namespace

void Vibration::Vibrate(std::int64_t milliseconds, int amplitude, bool cancel) {
    Initialize();
    // Captures by reference, so a line shows the amplitude of its moment: the requested one before
    // ChooseAmplitude, the chosen one after it.
    const auto log = [&](LogLevel level, std::string_view text) {
        LogAuto(level, fmt::format("Vibrate ({}, {}, {}): {}", milliseconds, amplitude, cancel, text));
    };
    // Returning here also guards value() below, which throws when there is no vibrator.
    if (!HasVibrator()) {
        log(LogLevel::Warning, "Device doesn't have Vibrator");
        return;
    }
    if (cancel) {
        Cancel();
    }
    Platform::Vibrator& vibrator = Device::Current().vibrator.value();
    if (_apiLevel < FirstApiLevelWithEffects) {
        vibrator.Vibrate({milliseconds});
        log(LogLevel::Info, "Legacy called");
        return;
    }
    // Only 0 to 254 ask for something other than full strength, so only they are worth a warning.
    if (amplitude >= 0 && amplitude < FullAmplitude && !HasAmplitudeControl()) {
        log(LogLevel::Warning, "Device doesn't have Amplitude Control, but Amplitude was set");
    }
    amplitude = ChooseAmplitude(amplitude);
    vibrator.Vibrate({milliseconds, amplitude});
    log(LogLevel::Info, "Effect called");
}

void Vibration::Cancel() {
    if (HasVibrator()) {
        Device::Current().vibrator->Cancel();
        LogAuto(LogLevel::Info, "Cancel (): Called");
    }
}

bool Vibration::HasVibrator() const {
    return Device::Current().vibrator.has_value();
}

// Depends on `_apiLevel`, which is read from the device in the first Vibrate.
bool Vibration::HasAmplitudeControl() const {
    return HasVibrator() && _apiLevel >= FirstApiLevelWithEffects && Device::Current().vibrator->hasAmplitudeControl;
}

void Vibration::Initialize() {
    // exchange sets the flag and returns its old value, so the rest runs only once.
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    _apiLevel = Device::Current().apiLevel;
    if (_apiLevel >= FirstApiLevelWithEffects) {
        // Clamping keeps the default within 1 to 255, so a request for 0 can't end up as 0.
        _defaultAmplitude = std::clamp(Platform::Vibrator::DefaultAmplitude, 1, FullAmplitude);
    }
    LogAuto(LogLevel::Info, "Vibration component initialized");
}

int Vibration::ChooseAmplitude(int requested) const {
    // With amplitude control, 100 stays 100 and 300 becomes 255; without it, both become 255.
    if (requested < 0 || requested > FullAmplitude || !HasAmplitudeControl()) {
        return FullAmplitude;
    }
    return requested == 0 ? _defaultAmplitude : requested;
}

void Vibration::LogAuto(LogLevel level, const std::string& text) const {
    if (level <= logLevel) {
        Engine::Log::Write(level == LogLevel::Warning ? Engine::LogLevel::Warning : Engine::LogLevel::Info, text);
    }
}

}  // namespace Zorvane::Internal
