/*
 * Turns each property or event into one JSON record and appends it to a capped file, as long as
 * collection is enabled.
 */
#include "Platform/Firebase/FirebaseAnalytics.h"

#include <nlohmann/json.hpp>

#include "Engine/Content/Json.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/CappedFile.h"

using namespace Engine;

namespace Platform::FirebaseAnalytics {
namespace {

struct Collector {
    CappedFile file{Application::Current().Folder(), "analytics.jsonl"};
    bool enabled = true;
};

void Collect(const Json& record) {
    // Records made while collection is off are dropped, not kept for later.
    if (Collector& collector = Shared<Collector>(); collector.enabled) {
        // An indent of -1 keeps the record on one line, and `replace` substitutes invalid UTF-8,
        // where `dump` would otherwise throw.
        collector.file.AppendLine(record.dump(-1, ' ', false, Json::error_handler_t::replace));
    }
}

}  // namespace

void SetAnalyticsCollectionEnabled(bool enabled) {
    Shared<Collector>().enabled = enabled;
}

void SetUserProperty(const std::string& name, const std::string& value) {
    Collect({{"property", name}, {"value", value}});
}

void LogEvent(const std::string& name, std::span<const Parameter> parameters) {
    // Starts as an object, so that an event without parameters writes {} instead of null. When a
    // name is repeated, the last value wins.
    Json values = Json::object();
    for (const Parameter& parameter : parameters) {
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }
    Collect({{"event", name}, {"parameters", std::move(values)}});
}

}  // namespace Platform::FirebaseAnalytics
