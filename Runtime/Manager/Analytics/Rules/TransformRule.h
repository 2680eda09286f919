#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Type.h"
#include "Runtime/Manager/Analytics/Rules/IAnalyticsTransformers.h"

namespace Zorvane::Internal {

/// `AddValue` and `ReplaceManyValue` work on values, so they are not allowed among the rules for events.
enum class TransformKind { Include, Exclude, Replace, AddValue, ReplaceMany, ReplaceManyValue };

/// One rule of a configuration asset. Patterns are ECMAScript regular expressions that may match anywhere in a text.
struct TransformRule {
    struct ReplaceEntry {
        static void Describe(Engine::TypeBuilder<ReplaceEntry>& type);

        std::string from;
        std::string to;  ///< After a pattern it may name groups: $1, $2.
    };

    static void Describe(Engine::TypeBuilder<TransformRule>& type);

    std::unique_ptr<IAnalyticsEventTransformer> CreateEventTransformer() const;
    std::unique_ptr<IAnalyticsParameterTransformer> CreateParameterTransformer() const;
    std::unique_ptr<IAnalyticsPropertyTransformer> CreatePropertyTransformer() const;

    TransformKind kind = TransformKind::Include;
    std::string value;                              ///< Replace: the old name.
    std::string toValue;                            ///< Replace: the new name.
    std::vector<std::string> arrayValue;            ///< Include, Exclude: exact names. AddValue: keys.
    std::vector<std::string> regexArrayValue;       ///< Include, Exclude: patterns.
    int addValue = 0;                               ///< AddValue: the amount.
    std::vector<ReplaceEntry> replaceEntries;       ///< ReplaceMany, ReplaceManyValue: exact pairs.
    std::vector<ReplaceEntry> regexReplaceEntries;  ///< The same, by pattern.
};

/// A list of rules as one transformer, in which each rule sees what the one before it made.
namespace TransformRuleExtensions {

std::unique_ptr<IAnalyticsEventTransformer> ChainForEvents(std::span<const TransformRule> rules);
std::unique_ptr<IAnalyticsParameterTransformer> ChainForParameters(std::span<const TransformRule> rules);
std::unique_ptr<IAnalyticsPropertyTransformer> ChainForProperties(std::span<const TransformRule> rules);

}  // namespace TransformRuleExtensions
}  // namespace Zorvane::Internal
