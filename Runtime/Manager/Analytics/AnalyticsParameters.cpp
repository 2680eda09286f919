/*
 * Keeps named values in a plain list in insertion order, finding a name by linear scan, so a name
 * occurs at most once however it is added.
 */
#include "Runtime/Manager/Analytics/AnalyticsParameters.h"

#include <algorithm>

namespace Zorvane {

AnalyticsParameters::AnalyticsParameters(std::initializer_list<Entry> entries) {
    // Going through Set lets the last of two equal keys win, at the place of the first.
    for (const auto& [key, value] : entries) {
        Set(key, value);
    }
}

void AnalyticsParameters::Set(std::string key, AnalyticsValue value) {
    if (const auto entry = std::ranges::find(_entries, key, &Entry::first); entry != _entries.end()) {
        entry->second = std::move(value);
    } else {
        _entries.emplace_back(std::move(key), std::move(value));
    }
}

void AnalyticsParameters::TryAdd(std::string key, AnalyticsValue value) {
    if (!Find(key)) {
        _entries.emplace_back(std::move(key), std::move(value));
    }
}

const AnalyticsValue* AnalyticsParameters::Find(std::string_view key) const {
    const auto entry = std::ranges::find(_entries, key, &Entry::first);
    return entry == _entries.end() ? nullptr : &entry->second;
}

}  // namespace Zorvane
