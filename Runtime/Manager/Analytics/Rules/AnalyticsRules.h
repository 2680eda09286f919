#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Runtime/Manager/Analytics/Rules/IAnalyticsTransformers.h"

namespace Zorvane::Internal {

/// A configuration's three transformers at work. Each call answers the rewritten item, or nothing when it is dropped.
class AnalyticsRules {
public:
    struct Property {
        std::string key;
        std::string value;
    };

    struct Event {
        std::string name;
        AnalyticsParameters parameters;
    };

    explicit AnalyticsRules(const IAnalyticsRulesConfig& config);

    std::optional<Property> ApplyToProperty(Property property) const;

    /// An event stays even when all of its parameters go. Of two that end with one key, the later value stays.
    std::optional<Event> ApplyToEvent(std::string name, const AnalyticsParameters& parameters) const;

private:
    std::unique_ptr<IAnalyticsPropertyTransformer> _propertyTransformer;
    std::unique_ptr<IAnalyticsParameterTransformer> _parameterTransformer;
    std::unique_ptr<IAnalyticsEventTransformer> _eventTransformer;
};

}  // namespace Zorvane::Internal
