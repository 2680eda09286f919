/*
 * Runs properties and events through transformers obtained once from the configuration, which must
 * not be null. An empty result tells the caller to send nothing.
 */
#include "Runtime/Manager/Analytics/Rules/AnalyticsRules.h"

#include <utility>

namespace Zorvane::Internal {

AnalyticsRules::AnalyticsRules(const IAnalyticsRulesConfig& config)
    : _propertyTransformer(config.CreatePropertyTransformer()),
      _parameterTransformer(config.CreateParameterTransformer()),
      _eventTransformer(config.CreateEventTransformer()) {}

std::optional<AnalyticsRules::Property> AnalyticsRules::ApplyToProperty(Property property) const {
    if (!_propertyTransformer->TransformProperty(property.key, property.value)) {
        return std::nullopt;
    }
    return property;
}

std::optional<AnalyticsRules::Event> AnalyticsRules::ApplyToEvent(std::string name,
                                                                  const AnalyticsParameters& parameters) const {
    // The name is judged first, so a refused event never has its parameters examined.
    if (!_eventTransformer->TransformEvent(name)) {
        return std::nullopt;
    }
    Event event{std::move(name), {}};
    // Each entry is copied, so transformers can rewrite key and value without altering the
    // caller's parameters. A refused parameter is left out alone; even if all are refused, the
    // event is still returned, with none.
    for (auto [key, value] : parameters.Entries()) {
        if (_parameterTransformer->TransformParameter(key, value)) {
            event.parameters.Set(std::move(key), std::move(value));
        }
    }
    return event;
}

}  // namespace Zorvane::Internal
