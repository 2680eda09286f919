#pragma once

#include "Engine/Core/Type.h"
#include "Runtime/Manager/Consent/IConsentManager.h"

namespace Zorvane {

/// Always answers yes, and is ready at once.
class NullConsentManager : public IConsentManager {
public:
    static void Describe(Engine::TypeBuilder<NullConsentManager>& type) { type.Base<IConsentManager>(); }

    bool IsGdprConsent() const override { return true; }
    Engine::Task<> Initialize() override { return {}; }
};

}  // namespace Zorvane
