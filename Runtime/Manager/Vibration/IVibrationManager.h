#pragma once

namespace Zorvane {

/// The vibrator, behind the user's saved switch.
class IVibrationManager {
public:
    virtual ~IVibrationManager() = default;

    virtual bool IsVibrationEnabled() const = 0;
    virtual void SetVibrationEnabled(bool enabled) = 0;

    /// Seconds, and 1..255 or -1 for full strength.
    virtual void Vibrate(float duration, int amplitude = -1) = 0;
};

}  // namespace Zorvane
