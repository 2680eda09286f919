/*
 * Configuration assets for the remote configuration slot of the service list. The base ties them
 * to the `IRemoteConfigManager` service, and each concrete asset supplies its defaults and builds
 * an initializer. One keeps its values as entries in the asset itself; the Firebase one holds such
 * a local asset as its default configuration.
 */
#pragma once

#include "Runtime/Core/ServiceConfig.h"
#include "Runtime/Manager/RemoteConfig/IRemoteConfigManager.h"
#include "Runtime/Manager/RemoteConfig/IRemoteConfigManagerConfig.h"

namespace Zorvane::Internal {

/// The kind of asset that fits the service list's remote configuration slot.
class ScriptableRemoteConfigManagerConfig : public ScriptableServiceConfig, public IRemoteConfigManagerConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableRemoteConfigManagerConfig>& type) {
        type.Base<ScriptableServiceConfig>();
    }

    // Final, so no derived asset can report a service other than the one its slot stands for.
    const Engine::Type& Service() const final { return Engine::TypeOf<IRemoteConfigManager>(); }
};

class ScriptableLocalRemoteConfigManagerConfig final : public ScriptableRemoteConfigManagerConfig {
public:
    struct Entry {
        static void Describe(Engine::TypeBuilder<Entry>& type);

        std::string key;
        std::string value;
    };

    static void Describe(Engine::TypeBuilder<ScriptableLocalRemoteConfigManagerConfig>& type);

    /// Two entries with one key throw.
    RemoteConfigDefaults Defaults() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;

private:
    // A plain list can hold a key twice, so the check for repeats is left to `Defaults`.
    std::vector<Entry> _entries;
};

class ScriptableFirebaseRemoteConfigManagerConfig final : public ScriptableRemoteConfigManagerConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableFirebaseRemoteConfigManagerConfig>& type);

    RemoteConfigDefaults Defaults() const override;
    ServiceTypes DependentServices() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;

private:
    std::shared_ptr<ScriptableLocalRemoteConfigManagerConfig> _defaultConfig;  ///< Required.
};

}  // namespace Zorvane::Internal
