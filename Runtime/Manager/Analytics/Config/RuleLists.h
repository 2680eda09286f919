/*
 * Two templates that sit between a settings interface and an asset, store the rules and turn them
 * into transformers. RuleLists builds on EventRuleLists, and both implement the creating methods
 * as final, so assets cannot replace them.
 */
#pragma once

#include <memory>
#include <vector>

#include "Runtime/Manager/Analytics/Rules/TransformRule.h"

namespace Zorvane::Internal {

/// Holds an asset's rules for events and parameters on behalf of its settings interface.
template <class Settings>
class EventRuleLists : public Settings {
public:
    std::unique_ptr<IAnalyticsEventTransformer> CreateEventTransformer() const final {
        return TransformRuleExtensions::ChainForEvents(_eventRules);
    }
    std::unique_ptr<IAnalyticsParameterTransformer> CreateParameterTransformer() const final {
        return TransformRuleExtensions::ChainForParameters(_parameterRules);
    }

protected:
    // The asset's own Describe has to call this, or the rules are not registered. Taking auto&
    // lets it accept the builder of whichever asset derives from the template.
    static void DescribeRules(auto& type) {
        type.Field("_eventRules", &EventRuleLists::_eventRules)
            .Field("_parameterRules", &EventRuleLists::_parameterRules);
    }

private:
    std::vector<TransformRule> _eventRules;
    std::vector<TransformRule> _parameterRules;
};

/// The same, with rules for user properties too.
template <class Settings>
class RuleLists : public EventRuleLists<Settings> {
public:
    std::unique_ptr<IAnalyticsPropertyTransformer> CreatePropertyTransformer() const final {
        return TransformRuleExtensions::ChainForProperties(_propertyRules);
    }

protected:
    static void DescribeRules(auto& type) {
        // Registers the property rules first, then passes the builder on for the other two lists,
        // so one call covers all three.
        EventRuleLists<Settings>::DescribeRules(type.Field("_propertyRules", &RuleLists::_propertyRules));
    }

private:
    std::vector<TransformRule> _propertyRules;
};

}  // namespace Zorvane::Internal
