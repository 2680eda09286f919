/*
 * Builds the log service that a configuration asset describes, either for Firebase or for the
 * engine log, and wraps it in an initializer with a time-out.
 */
#include "Runtime/Manager/Log/LogManagerConfig.h"

#include "Engine/Content/Codec.h"
#include "Runtime/Manager/Common/BackendService.h"
#include "Runtime/Manager/Log/EngineLogManager.h"
#include "Runtime/Manager/Log/FirebaseLogManager.h"

namespace Zorvane::Internal {

ServiceTypes ScriptableFirebaseLogManagerConfig::DependentServices() const {
    return TypesOf<IFirebaseInitializer>();
}

std::unique_ptr<IServiceInitializer> ScriptableFirebaseLogManagerConfig::CreateInitializer(const Services& services) {
    // Index 0 relies on IFirebaseInitializer being the first type in DependentServices; change the
    // two together.
    return StartWithTimeOut(FirebaseLogManager::Builder{services.at(0).As<IFirebaseInitializer>()}.Build());
}

void ScriptableEngineLogManagerConfig::Describe(Engine::TypeBuilder<ScriptableEngineLogManagerConfig>& type) {
    // The field is bound by this string, so renaming the member alone leaves the bound name as it
    // was.
    type.Base<ScriptableLogManagerConfig>().Field("_isStackTraceEnabled",
                                                  &ScriptableEngineLogManagerConfig::_isStackTraceEnabled);
}

std::unique_ptr<IServiceInitializer> ScriptableEngineLogManagerConfig::CreateInitializer(const Services&) {
    // The asset's own setting replaces the builder's default here.
    return StartWithTimeOut(EngineLogManager::Builder{_isStackTraceEnabled}.Build());
}

}  // namespace Zorvane::Internal
