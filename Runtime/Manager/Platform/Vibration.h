#pragma once

#include <cstdint>
#include <string>

namespace Zorvane::Internal {

/// Drives the device's vibrator within what its system and its motor can do. There is one: `Shared<Vibration>()`.
class Vibration {
public:
    /// Each level also logs the lines of the one before it.
    enum class LogLevel { Disabled, Info, Warning };

    /// Amplitudes 1..254 are used as they are where the motor allows it, 0 is the system's default, and all others are
    /// full strength. With `cancel`, a running vibration is stopped first.
    void Vibrate(std::int64_t milliseconds, int amplitude = -1, bool cancel = false);
    void Cancel();

    bool HasVibrator() const;
    bool HasAmplitudeControl() const;

    LogLevel logLevel = LogLevel::Disabled;

private:
    void Initialize();
    int ChooseAmplitude(int requested) const;
    void LogAuto(LogLevel level, const std::string& text) const;

    int _apiLevel = 1;            ///< The system's API level.
    int _defaultAmplitude = 255;  ///< 1 to 255.
    bool _isInitialized = false;
};

}  // namespace Zorvane::Internal
