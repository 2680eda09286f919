#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>

/// Stands in for Firebase Analytics. It sends nothing anywhere, and appends a line for each call to `analytics.jsonl`
/// in the data folder:
///
///     {"event":"track_click","parameters":{"button":"next"}}
///     {"property":"days_played","value":"3"}
namespace Platform::FirebaseAnalytics {

inline constexpr const char* EventScreenView = "screen_view";
inline constexpr const char* ParameterScreenName = "screen_name";

struct Parameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

/// Collection is on at the start of every run.
void SetAnalyticsCollectionEnabled(bool enabled);

void SetUserProperty(const std::string& name, const std::string& value);
void LogEvent(const std::string& name, std::span<const Parameter> parameters = {});

}  // namespace Platform::FirebaseAnalytics
