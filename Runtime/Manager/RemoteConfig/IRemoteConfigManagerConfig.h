#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace Zorvane {

using RemoteConfigValue = std::variant<std::string, bool, int, std::int64_t, float, double>;
using RemoteConfigDefaults = std::map<std::string, RemoteConfigValue>;

class IRemoteConfigManagerConfig {
public:
    virtual ~IRemoteConfigManagerConfig() = default;

    /// What answers for the keys that the server does not set, and for all while it has not been heard.
    virtual RemoteConfigDefaults Defaults() const = 0;
};

}  // namespace Zorvane
