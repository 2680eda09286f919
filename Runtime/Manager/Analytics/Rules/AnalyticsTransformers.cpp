/*
 * Tests, renames or shifts one analytics item at a time, working in place on the strings and
 * values the caller passes. The constructors compile patterns and build lookup tables once, and
 * the calls only read them. A match rule alone can answer false, which drops the item; the other
 * two answer true even when they change nothing.
 */
#include "Runtime/Manager/Analytics/Rules/AnalyticsTransformers.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Parse.h"
#include "Runtime/Manager/Common/Saturate.h"

using namespace Engine;

namespace Zorvane::Internal {

// With both lists empty `Test` finds nothing, so an including rule drops everything and an
// excluding one keeps everything. A malformed pattern throws `std::regex_error` here.
AnalyticsTransformerMatch::AnalyticsTransformerMatch(bool isIncluded, std::span<const std::string> items,
                                                     std::span<const std::string> patterns)
    : _isIncluded(isIncluded),
      _items(items.begin(), items.end()),
      _regexExpressions(patterns.begin(), patterns.end()) {}

bool AnalyticsTransformerMatch::Test(const std::string& text) const {
    const auto matches = [&](const std::regex& pattern) { return std::regex_search(text, pattern); };
    return _items.contains(text) || std::ranges::any_of(_regexExpressions, matches);
}

AnalyticsTransformerReplace::AnalyticsTransformerReplace(const std::string& from, const std::string& to)
    : _affectKey(true), _mappers{{from, to}} {}

AnalyticsTransformerReplace::AnalyticsTransformerReplace(bool affectKey, Entries entries, Entries regexEntries)
    : _affectKey(affectKey) {
    for (const auto& [from, to] : entries) {
        // `emplace` refuses a key it already holds, so a repeated name throws even when both
        // targets agree.
        if (!_mappers.emplace(from, to).second) {
            throw std::invalid_argument("A rule has two replacements for " + from);
        }
    }
    // Patterns keep their listed order, because `Process` stops at the first one that matches.
    for (const auto& [pattern, replacement] : regexEntries) {
        _regexMappers.emplace_back(pattern, replacement);
    }
}

bool AnalyticsTransformerReplace::TransformEvent(std::string& name) const {
    Process(name);
    return true;
}

bool AnalyticsTransformerReplace::TransformParameter(std::string& key, AnalyticsValue& value) const {
    // The pointer is null when the rule is for values and this one is not a string, so numbers
    // pass untouched.
    if (std::string* text = _affectKey ? &key : std::get_if<std::string>(&value)) {
        Process(*text);
    }
    return true;
}

bool AnalyticsTransformerReplace::TransformProperty(std::string& key, std::string& value) const {
    Process(_affectKey ? key : value);
    return true;
}

void AnalyticsTransformerReplace::Process(std::string& text) const {
    if (const auto exact = _mappers.find(text); exact != _mappers.end()) {
        text = exact->second;
        return;
    }
    for (const auto& [pattern, replacement] : _regexMappers) {
        if (std::regex_search(text, pattern)) {
            // Every match in the text is replaced, not just the first: with pattern `_` and
            // replacement `-`, a_b_c becomes a-b-c.
            text = std::regex_replace(text, pattern, replacement);
            return;
        }
    }
}

AnalyticsTransformerAddValue::AnalyticsTransformerAddValue(std::span<const std::string> items, int value)
    : _items(items.begin(), items.end()), _value(value) {}

bool AnalyticsTransformerAddValue::TransformParameter(std::string& key, AnalyticsValue& value) const {
    if (int* number = std::get_if<int>(&value); number && _items.contains(key)) {
        *number = Shift(*number);
    }
    return true;
}

bool AnalyticsTransformerAddValue::TransformProperty(std::string& key, std::string& value) const {
    if (const auto number = Parse::Number<int>(value); number && _items.contains(key)) {
        value = std::to_string(Shift(*number));
    }
    return true;
}

int AnalyticsTransformerAddValue::Shift(int number) const {
    // The sum is made in 64 bits, so 2147483647 plus 1 is 2147483648 and gets clamped to
    // 2147483647 instead of overflowing.
    return Saturate(std::int64_t{number} + _value);
}

}  // namespace Zorvane::Internal
