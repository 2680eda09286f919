/*
 * Turns rules read as data into working transformers. The public methods choose an interface, and
 * two factory templates choose the class by the rule's kind: one handles the kinds that work on a
 * name alone, the other adds those that need a value and hands the rest to the first. The chain
 * functions build each rule in turn and wrap the results in one transformer. An unsuitable kind or
 * a faulty pattern throws while building, before any item is processed.
 */
#include "Runtime/Manager/Analytics/Rules/TransformRule.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Engine/Content/Codec.h"
#include "Runtime/Manager/Analytics/Rules/AnalyticsTransformers.h"
#include "Runtime/Manager/Analytics/Rules/MultiAnalyticsTransformers.h"

using namespace Engine;

namespace Zorvane::Internal {
namespace {

// Instantiated for all three interfaces, so it may only make classes that implement all of them.
// `AnalyticsTransformerAddValue` is no event transformer, and naming it here would not compile for
// events.
template <class Transformer>
std::unique_ptr<Transformer> CreateForName(const TransformRule& rule) {
    switch (rule.kind) {
        case TransformKind::Include:
        case TransformKind::Exclude:
            return std::make_unique<AnalyticsTransformerMatch>(rule.kind == TransformKind::Include, rule.arrayValue,
                                                               rule.regexArrayValue);
        case TransformKind::Replace:
            return std::make_unique<AnalyticsTransformerReplace>(rule.value, rule.toValue);
        case TransformKind::ReplaceMany:
            return std::make_unique<AnalyticsTransformerReplace>(true, rule.replaceEntries, rule.regexReplaceEntries);
        default:
            // Reached by value kinds in a rule for events, and by numbers outside the enum.
            // `AddValue` among event rules reports kind 3.
            throw std::out_of_range(fmt::format("A rule of kind {} is not allowed here", fmt::underlying(rule.kind)));
    }
}

template <class Transformer>
std::unique_ptr<Transformer> CreateForPair(const TransformRule& rule) {
    switch (rule.kind) {
        case TransformKind::AddValue:
            return std::make_unique<AnalyticsTransformerAddValue>(rule.arrayValue, rule.addValue);
        case TransformKind::ReplaceManyValue:
            // False sends the same replacement class to the value instead of the key.
            return std::make_unique<AnalyticsTransformerReplace>(false, rule.replaceEntries, rule.regexReplaceEntries);
        default:
            return CreateForName<Transformer>(rule);
    }
}

// `Multi` is given by the caller and `Transformer` is deduced from `create`. If one rule throws,
// the transformers made so far are freed and no partial chain comes back.
template <class Multi, class Transformer>
std::unique_ptr<Transformer> Chain(std::span<const TransformRule> rules,
                                   std::unique_ptr<Transformer> (TransformRule::*create)() const) {
    std::vector<std::unique_ptr<Transformer>> items;
    for (const TransformRule& rule : rules) {
        items.push_back((rule.*create)());
    }
    // No rules make an empty chain, which keeps every item unchanged.
    return std::make_unique<Multi>(std::move(items));
}

}  // namespace

void TransformRule::ReplaceEntry::Describe(TypeBuilder<ReplaceEntry>& type) {
    type.Field("from", &ReplaceEntry::from).Field("to", &ReplaceEntry::to);
}

// Each pattern list follows its exact counterpart, so the numbers run out of order: `_arg5` comes
// after `_arg2`, and `_arg6` after `_arg4`. Match a field by its string, not by its position.
void TransformRule::Describe(TypeBuilder<TransformRule>& type) {
    type.Field("_kind", &TransformRule::kind)
        .Field("_arg0", &TransformRule::value)
        .Field("_arg1", &TransformRule::toValue)
        .Field("_arg2", &TransformRule::arrayValue)
        .Field("_arg5", &TransformRule::regexArrayValue)
        .Field("_arg3", &TransformRule::addValue)
        .Field("_arg4", &TransformRule::replaceEntries)
        .Field("_arg6", &TransformRule::regexReplaceEntries);
}

std::unique_ptr<IAnalyticsEventTransformer> TransformRule::CreateEventTransformer() const {
    return CreateForName<IAnalyticsEventTransformer>(*this);
}

std::unique_ptr<IAnalyticsParameterTransformer> TransformRule::CreateParameterTransformer() const {
    return CreateForPair<IAnalyticsParameterTransformer>(*this);
}

std::unique_ptr<IAnalyticsPropertyTransformer> TransformRule::CreatePropertyTransformer() const {
    return CreateForPair<IAnalyticsPropertyTransformer>(*this);
}

namespace TransformRuleExtensions {

std::unique_ptr<IAnalyticsEventTransformer> ChainForEvents(std::span<const TransformRule> rules) {
    return Chain<MultiAnalyticsEventTransformer>(rules, &TransformRule::CreateEventTransformer);
}

std::unique_ptr<IAnalyticsParameterTransformer> ChainForParameters(std::span<const TransformRule> rules) {
    return Chain<MultiAnalyticsParameterTransformer>(rules, &TransformRule::CreateParameterTransformer);
}

std::unique_ptr<IAnalyticsPropertyTransformer> ChainForProperties(std::span<const TransformRule> rules) {
    return Chain<MultiAnalyticsPropertyTransformer>(rules, &TransformRule::CreatePropertyTransformer);
}

}  // namespace TransformRuleExtensions
}  // namespace Zorvane::Internal
