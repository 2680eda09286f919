#pragma once

#include <map>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Manager/Analytics/Rules/TransformRule.h"

// What the kinds of `TransformRule` become. Only the rule itself needs this header.
namespace Zorvane::Internal {

/// Keeps only, or drops only, the names and keys that are listed or match a pattern.
class AnalyticsTransformerMatch : public IAnalyticsEventTransformer,
                                  public IAnalyticsParameterTransformer,
                                  public IAnalyticsPropertyTransformer {
public:
    AnalyticsTransformerMatch(bool isIncluded, std::span<const std::string> items,
                              std::span<const std::string> patterns);

    bool TransformEvent(std::string& name) const override { return Test(name) == _isIncluded; }
    bool TransformParameter(std::string& key, AnalyticsValue&) const override { return TransformEvent(key); }
    bool TransformProperty(std::string& key, std::string&) const override { return TransformEvent(key); }

private:
    bool Test(const std::string& text) const;

    bool _isIncluded;
    std::set<std::string> _items;
    std::vector<std::regex> _regexExpressions;
};

/// Rewrites names and keys, or else text values: by an exact pair if there is one, or by the first matching pattern.
class AnalyticsTransformerReplace : public IAnalyticsEventTransformer,
                                    public IAnalyticsParameterTransformer,
                                    public IAnalyticsPropertyTransformer {
public:
    using Entries = std::span<const TransformRule::ReplaceEntry>;

    AnalyticsTransformerReplace(const std::string& from, const std::string& to);
    AnalyticsTransformerReplace(bool affectKey, Entries entries, Entries regexEntries);

    bool TransformEvent(std::string& name) const override;
    bool TransformParameter(std::string& key, AnalyticsValue& value) const override;
    bool TransformProperty(std::string& key, std::string& value) const override;

private:
    void Process(std::string& text) const;

    bool _affectKey;
    std::map<std::string, std::string> _mappers;
    std::vector<std::pair<std::regex, std::string>> _regexMappers;
};

/// Shifts the 32-bit integers under the listed keys, stopping at the ends of their range. A property counts as one
/// when its text reads as one.
class AnalyticsTransformerAddValue : public IAnalyticsParameterTransformer, public IAnalyticsPropertyTransformer {
public:
    AnalyticsTransformerAddValue(std::span<const std::string> items, int value);

    bool TransformParameter(std::string& key, AnalyticsValue& value) const override;
    bool TransformProperty(std::string& key, std::string& value) const override;

private:
    int Shift(int number) const;

    std::set<std::string> _items;
    int _value;  ///< Added to each number.
};

}  // namespace Zorvane::Internal
