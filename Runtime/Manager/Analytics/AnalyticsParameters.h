#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Zorvane {

using AnalyticsValue = std::variant<std::string, int, std::int64_t, bool, float, double>;

/// An event's parameters by name, in the order they were first set.
class AnalyticsParameters {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsParameters() = default;
    AnalyticsParameters(std::initializer_list<Entry> entries);

    /// An existing entry keeps its place.
    void Set(std::string key, AnalyticsValue value);

    /// An existing entry keeps its value.
    void TryAdd(std::string key, AnalyticsValue value);

    /// Null when there is no such entry.
    const AnalyticsValue* Find(std::string_view key) const;

    const std::vector<Entry>& Entries() const { return _entries; }
    bool operator==(const AnalyticsParameters&) const = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace Zorvane
