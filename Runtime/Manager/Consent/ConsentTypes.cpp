/*
 * Registers the two concrete consent assets, the one that always agrees and the one without its
 * package.
 */
#include "Runtime/Manager/Consent/ConsentTypes.h"

#include "Runtime/Manager/Consent/ConsentManagerConfig.h"

namespace Zorvane {

void RegisterConsentTypes() {
    using namespace Internal;
    Engine::Type::Register<ScriptableNullConsentManagerConfig, ScriptableFalconConsentManagerConfig>();
}

}  // namespace Zorvane
