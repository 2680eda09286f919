#include "Runtime/Manager/RemoteConfig/RemoteConfigManagerConfig.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Engine/Content/Codec.h"
#include "Runtime/Manager/Common/BackendService.h"
#include "Runtime/Manager/RemoteConfig/RemoteConfigBuilders.h"

using namespace Engine;

namespace Zorvane::Internal {

void ScriptableLocalRemoteConfigManagerConfig::Entry::Describe(TypeBuilder<Entry>& type) {
    type.Field("_key", &Entry::key).Field("_value", &Entry::value);
}

void ScriptableLocalRemoteConfigManagerConfig::Describe(TypeBuilder<ScriptableLocalRemoteConfigManagerConfig>& type) {
    type.Base<ScriptableRemoteConfigManagerConfig>().Field("_entries",
                                                           &ScriptableLocalRemoteConfigManagerConfig::_entries);
}

RemoteConfigDefaults ScriptableLocalRemoteConfigManagerConfig::Defaults() const {
    RemoteConfigDefaults defaults;
    for (const auto& [key, value] : _entries) {
        if (!defaults.emplace(key, value).second) {
            throw std::invalid_argument(fmt::format("{} has two entries for {}", Path(), key));
        }
    }
    return defaults;
}

std::unique_ptr<IServiceInitializer> ScriptableLocalRemoteConfigManagerConfig::CreateInitializer(const Services&) {
    return StartWithTimeOut(LocalRemoteConfigManager::Builder(this).Build());
}

void ScriptableFirebaseRemoteConfigManagerConfig::Describe(
    TypeBuilder<ScriptableFirebaseRemoteConfigManagerConfig>& type) {
    type.Base<ScriptableRemoteConfigManagerConfig>().Field(
        "_defaultConfig", &ScriptableFirebaseRemoteConfigManagerConfig::_defaultConfig);
}

RemoteConfigDefaults ScriptableFirebaseRemoteConfigManagerConfig::Defaults() const {
    if (!_defaultConfig) {
        throw std::logic_error(Path() + " names no _defaultConfig");
    }
    return _defaultConfig->Defaults();
}

ServiceTypes ScriptableFirebaseRemoteConfigManagerConfig::DependentServices() const {
    return TypesOf<IFirebaseInitializer>();
}

std::unique_ptr<IServiceInitializer> ScriptableFirebaseRemoteConfigManagerConfig::CreateInitializer(
    const Services& services) {
    FirebaseRemoteConfigManager::Builder builder(this);
    builder.firebaseInitializer = services.at(0).As<IFirebaseInitializer>();
    return StartWithTimeOut(builder.Build());
}

}  // namespace Zorvane::Internal
