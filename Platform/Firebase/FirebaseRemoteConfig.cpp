/*
 * Keeps two maps of texts, defaults and fetched values, and looks a key up in the fetched ones
 * first. Both asynchronous calls await their `SimulatedCall` before touching a map, so a simulated
 * error leaves the old values in place.
 */
#include "Platform/Firebase/FirebaseRemoteConfig.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

#include "Engine/Content/Json.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Parse.h"

using namespace Engine;

namespace Platform {
namespace {

constexpr const char* FileName = "remote_config.json";
constexpr std::size_t SizeLimit = 1 << 20;

FirebaseRemoteConfig::Values ReadValues(const std::filesystem::path& file) {
    const Json json = ParseJson(ReadOutsideFile(file, SizeLimit).value_or(""), FileName);
    const JsonSource source{.kind = JsonSource::Kind::Outside, .file = FileName};
    FirebaseRemoteConfig::Values values;
    JsonReader(json, source).ForEachMember([&](const std::string& key, const JsonReader& member) {
        // A null member counts as absent, so its key falls back to the default.
        if (!member.IsNull()) {
            // A string loses its quotes and anything else keeps its JSON form: "on" is stored as
            // on, 3 as 3 and [1, 2] as [1,2].
            values[key] = member.IsString() ? member.AsString() : member.Value().dump();
        }
    });
    return values;
}

}  // namespace

std::optional<bool> ConfigValue::ToBool() const {
    const std::string word = Parse::ToLower(text);
    if (word == "true" || word == "1") {
        return true;
    }
    return word == "false" || word == "0" ? std::optional(false) : std::nullopt;
}

std::optional<std::int64_t> ConfigValue::ToLong() const {
    return Parse::Number<std::int64_t>(text);
}

std::optional<double> ConfigValue::ToDouble() const {
    const auto number = Parse::Number<double>(text);
    // Infinities and NaN count as no number, even if the parser accepts them.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

Task<> FirebaseRemoteConfig::SetDefaultsAsync(Values defaults) {
    co_await setDefaults.Make();
    // Replaces the whole set; earlier defaults are not merged in.
    _defaults = std::move(defaults);
}

Task<bool> FirebaseRemoteConfig::FetchAndActivateAsync() {
    co_await fetch.Make();
    const auto file = Application::Current().DataPath() / FileName;
    if (!std::filesystem::exists(file)) {
        co_return false;
    }
    // The map is complete before it is assigned, so a file that throws leaves the earlier values
    // active. Keys that have gone from the file disappear.
    _fetched = ReadValues(file);
    co_return true;
}

ConfigValue FirebaseRemoteConfig::GetValue(const std::string& key) const {
    if (const auto fetched = _fetched.find(key); fetched != _fetched.end()) {
        return {ValueSource::RemoteValue, fetched->second};
    }
    if (const auto fallback = _defaults.find(key); fallback != _defaults.end()) {
        return {ValueSource::DefaultValue, fallback->second};
    }
    return {};
}

}  // namespace Platform
