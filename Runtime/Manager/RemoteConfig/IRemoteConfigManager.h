#pragma once

#include <cstdint>
#include <string>

#include "Engine/Core/Task.h"
#include "Runtime/Core/Result.h"

namespace Zorvane {

/// Values that can be changed without a new release. Reads never wait: until the server's values have arrived, and for
/// good when they do not, the local defaults answer. An unknown key or an unfit value from the server is a failure.
class IRemoteConfigManager {
public:
    virtual ~IRemoteConfigManager() = default;

    /// Completes when the backend has answered, or after `timeOut` game seconds.
    virtual Engine::Task<> Initialize(float timeOut) = 0;

    virtual Result<bool> GetBool(const std::string& key) const = 0;
    virtual Result<std::int64_t> GetLong(const std::string& key) const = 0;
    virtual Result<double> GetDouble(const std::string& key) const = 0;
    virtual Result<std::string> GetString(const std::string& key) const = 0;
};

namespace RemoteConfigManagerExtensions {

/// The value's low 32 bits.
Result<int> GetInt(const IRemoteConfigManager& manager, const std::string& key);
Result<float> GetFloat(const IRemoteConfigManager& manager, const std::string& key);

}  // namespace RemoteConfigManagerExtensions
}  // namespace Zorvane
