#pragma once

#include <source_location>
#include <string_view>

#include "Engine/Core/Task.h"

namespace Zorvane {

/// The trail of what the player and the services did, kept for crash reports. It can be used before it has started.
class ILogManager {
public:
    virtual ~ILogManager() = default;

    /// Completes when the backend has answered, or after `timeOut` game seconds.
    virtual Engine::Task<> Initialize(float timeOut) = 0;

    virtual void Log(std::string_view message, std::string_view memberName, std::string_view sourceFilePath,
                     int sourceLineNumber) = 0;

    /// Logs where it is called from. A call inside a lambda is named after the function around it.
    void Log(std::string_view message = {}, const std::source_location& caller = std::source_location::current());
};

}  // namespace Zorvane
