#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Task.h"

namespace Zorvane {

/// What only the device knows or can do.
class IPlatformManager {
public:
    virtual ~IPlatformManager() = default;

    virtual Engine::Task<> Initialize() = 0;
    virtual std::string GetVersionName() const = 0;
    virtual std::string GetVersionCode() const = 0;
    virtual std::optional<std::string> GetAdvertisingId() const = 0;

    /// Heeds no setting: the game vibrates through `IVibrationManager`. Seconds, and 1..255 or -1 for full strength.
    virtual void Vibrate(float duration, int amplitude = -1) = 0;

    /// Opens the user's mail program on a new message.
    virtual void SendMail(std::string_view recipient, std::string_view subject, std::string_view body) = 0;
};

}  // namespace Zorvane
