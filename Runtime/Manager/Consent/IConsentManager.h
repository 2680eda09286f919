#pragma once

#include "Engine/Core/Task.h"

namespace Zorvane {

/// Whether the user allows personalised use of their data. Analytics and ads await it before they start their SDKs.
class IConsentManager {
public:
    virtual ~IConsentManager() = default;

    virtual bool IsGdprConsent() const = 0;
    virtual Engine::Task<> Initialize() = 0;
};

}  // namespace Zorvane
