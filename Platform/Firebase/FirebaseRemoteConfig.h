#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "Engine/Core/System.h"
#include "Platform/Firebase/SimulatedCall.h"

namespace Platform {

/// `StaticValue` is neither fetched nor a default: the key is unknown.
enum class ValueSource { StaticValue, RemoteValue, DefaultValue };

/// Every value is a text. A conversion is empty when the text is not of that kind.
struct ConfigValue {
    ValueSource source = ValueSource::StaticValue;
    std::string text;

    std::optional<bool> ToBool() const;  ///< "true", "false" in any case, "1" or "0".
    std::optional<std::int64_t> ToLong() const;
    std::optional<double> ToDouble() const;  ///< Finite numbers only.
};

/// Stands in for Firebase Remote Config. Its server is `remote_config.json` in the data folder: one JSON object, in
/// which a member that is not a string stands for its own JSON text.
class FirebaseRemoteConfig {
public:
    using Values = std::map<std::string, std::string>;

    static FirebaseRemoteConfig& DefaultInstance() { return Engine::Shared<FirebaseRemoteConfig>(); }

    Engine::Task<> SetDefaultsAsync(Values defaults);

    /// False when there is no file. One that is malformed or too large throws, and none of it is used.
    Engine::Task<bool> FetchAndActivateAsync();

    ConfigValue GetValue(const std::string& key) const;

    /// How the two calls go.
    SimulatedCall setDefaults;
    SimulatedCall fetch;

private:
    Values _defaults;
    Values _fetched;
};

}  // namespace Platform
