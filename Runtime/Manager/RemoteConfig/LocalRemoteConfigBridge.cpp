#include "Runtime/Manager/RemoteConfig/LocalRemoteConfigBridge.h"

#include <fmt/format.h>

#include <concepts>
#include <stdexcept>

#include "Engine/Core/Parse.h"

using namespace Engine;

namespace Zorvane::Internal {
namespace {

template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;

template <class Wanted>
Wanted FromText(const std::string& text) {
    if constexpr (std::same_as<Wanted, bool>) {
        return Parse::ToLower(text) == "true" || text == "1";
    } else if (const auto number = Parse::Number<Wanted>(text)) {
        return *number;
    } else {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number of the kind asked for", text));
    }
}

template <class Wanted, class Stored>
Wanted Convert(const std::string& key, const Stored& value) {
    if constexpr (std::same_as<Wanted, Stored> || (Integer<Wanted> && Integer<Stored>) ||
                  (std::floating_point<Wanted> && std::floating_point<Stored>)) {
        return value;
    } else if constexpr (std::same_as<Stored, std::string>) {
        return FromText<Wanted>(value);
    } else if constexpr (std::same_as<Wanted, bool> && Integer<Stored>) {
        return value == 1;
    } else if constexpr (std::same_as<Wanted, std::string> && !std::same_as<Stored, bool>) {
        return fmt::to_string(value);
    } else {
        throw std::logic_error(key);
    }
}

template <class Wanted>
Result<Wanted> Read(const RemoteConfigDefaults& defaults, const std::string& key) {
    const auto entry = defaults.find(key);
    if (entry == defaults.end()) {
        return Result<Wanted>::Fail("Key not found: " + key);
    }
    return Result<Wanted>::Ok(
        std::visit([&](const auto& value) { return Convert<Wanted>(key, value); }, entry->second));
}

}  // namespace

Result<bool> LocalRemoteConfigBridge::GetBool(const std::string& key) const {
    return Read<bool>(_defaults, key);
}

Result<std::int64_t> LocalRemoteConfigBridge::GetLong(const std::string& key) const {
    return Read<std::int64_t>(_defaults, key);
}

Result<double> LocalRemoteConfigBridge::GetDouble(const std::string& key) const {
    return Read<double>(_defaults, key);
}

Result<std::string> LocalRemoteConfigBridge::GetString(const std::string& key) const {
    return Read<std::string>(_defaults, key);
}

}  // namespace Zorvane::Internal
