#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Runtime/Manager/Analytics/AnalyticsParameters.h"

namespace Zorvane {

/// A member of an event object that is sent as a parameter.
struct AnalyticsParameterAttribute {
    std::string member;
    AnalyticsValue value;
    std::optional<std::string> name = {};  ///< The parameter's name, when it is not the member's own.
};

/// An event that is kept as an object.
class IAnalyticsEvent {
public:
    virtual ~IAnalyticsEvent() = default;

    virtual std::string Name() const = 0;

    /// In the members' order. Of two with one parameter name, the later is sent.
    virtual std::vector<AnalyticsParameterAttribute> MarkedMembers() const = 0;
};

}  // namespace Zorvane
