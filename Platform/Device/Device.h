#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/System.h"

namespace Platform {

/// A phone's vibration motor. A desktop has nothing to shake, so it only keeps what it was last asked for.
struct Vibrator {
    /// What the system's constant for "the motor's usual strength" is.
    static constexpr int DefaultAmplitude = -1;

    struct Pulse {
        std::int64_t milliseconds = 0;  ///< Milliseconds.
        std::optional<int> amplitude;   ///< 1..255. Systems older than API level 26 take none.

        bool operator==(const Pulse&) const = default;
    };

    void Vibrate(Pulse pulse) {
        lastPulse = pulse;
        ++pulseCount;
    }
    void Cancel() { lastPulse.reset(); }

    bool hasAmplitudeControl = true;
    std::optional<Pulse> lastPulse;
    std::int64_t pulseCount = 0;  ///< A count since the start.
};

/// Stands in for the phone and its system services.
class Device {
public:
    static Device& Current() { return Engine::Shared<Device>(); }

    Device();

    /// The first word of "advertising-id.txt" in the data folder, read on each call; none without that file.
    std::optional<std::string> AdvertisingId() const;

    /// Hands an address to the desktop's handler for it. A handler that cannot be started is logged.
    void OpenUrl(const std::string& url);

    std::string versionName;
    int versionCode;    ///< The build number, which goes up with each release.
    int apiLevel = 34;  ///< The system's API level.
    std::optional<Vibrator> vibrator = Vibrator();
    bool isEditor = false;  ///< False in every ordinary run.

private:
    std::vector<int> _handlers;  ///< The processes started for addresses, until they are seen to have ended.
};

}  // namespace Platform
