#pragma once

#include <cstdint>
#include <string>

#include "Engine/Core/Task.h"
#include "Runtime/Core/Result.h"

namespace Zorvane::Internal {

/// One source of configuration values.
class IRemoteConfigBridge {
public:
    virtual ~IRemoteConfigBridge() = default;

    /// Whether it can be read from now on.
    virtual Engine::Task<bool> Initialize() = 0;

    virtual Result<bool> GetBool(const std::string& key) const = 0;
    virtual Result<std::int64_t> GetLong(const std::string& key) const = 0;
    virtual Result<double> GetDouble(const std::string& key) const = 0;
    virtual Result<std::string> GetString(const std::string& key) const = 0;
};

}  // namespace Zorvane::Internal
