#pragma once

#include <memory>
#include <string>

#include "Runtime/Manager/Analytics/AnalyticsParameters.h"

// A transformer may rewrite its arguments, and answers whether the item stays.
namespace Zorvane {

class IAnalyticsEventTransformer {
public:
    virtual ~IAnalyticsEventTransformer() = default;

    virtual bool TransformEvent(std::string& name) const = 0;
};

class IAnalyticsParameterTransformer {
public:
    virtual ~IAnalyticsParameterTransformer() = default;

    virtual bool TransformParameter(std::string& key, AnalyticsValue& value) const = 0;
};

class IAnalyticsPropertyTransformer {
public:
    virtual ~IAnalyticsPropertyTransformer() = default;

    virtual bool TransformProperty(std::string& key, std::string& value) const = 0;
};

/// A configuration that has rules for events and their parameters. Faulty rules throw when they are built.
class IAnalyticsEventRulesConfig {
public:
    virtual ~IAnalyticsEventRulesConfig() = default;

    virtual std::unique_ptr<IAnalyticsEventTransformer> CreateEventTransformer() const = 0;
    virtual std::unique_ptr<IAnalyticsParameterTransformer> CreateParameterTransformer() const = 0;
};

/// One that has rules for user properties too.
class IAnalyticsRulesConfig : public IAnalyticsEventRulesConfig {
public:
    virtual std::unique_ptr<IAnalyticsPropertyTransformer> CreatePropertyTransformer() const = 0;
};

}  // namespace Zorvane
