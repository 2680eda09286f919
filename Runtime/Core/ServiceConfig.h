#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Content/Asset.h"
#include "Engine/Core/Task.h"
#include "Engine/Core/Type.h"

namespace Zorvane {

/// A service that is built but not yet started.
class IServiceInitializer {
public:
    virtual ~IServiceInitializer() = default;

    virtual Engine::Instance Instance() const = 0;
    virtual Engine::Task<> Initialize() = 0;
};

using ServiceTypes = std::vector<const Engine::Type*>;

/// The built services that a configuration depends on, in its declared order: `services.at(0).As<IDataManager>()`.
using Services = std::vector<Engine::Instance>;

template <class... T>
ServiceTypes TypesOf() {
    return {&Engine::TypeOf<T>()...};
}

/// How to build one service.
class IServiceConfig {
public:
    virtual ~IServiceConfig() = default;

    /// The interface that it provides.
    virtual const Engine::Type& Service() const = 0;
    virtual ServiceTypes DependentServices() const { return {}; }

    /// The ids of the packages that it needs and the build lacks.
    virtual std::vector<std::string> MissingPackages() const { return {}; }

    virtual std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) = 0;
};

/// A service's configuration as an asset.
class ScriptableServiceConfig : public Engine::Asset, public IServiceConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableServiceConfig>& type) { type.Base<Asset, IServiceConfig>(); }
};

/// The configurations of one product.
class IServiceLocatorConfig {
public:
    virtual ~IServiceLocatorConfig() = default;

    virtual std::vector<std::shared_ptr<IServiceConfig>> Configs() const = 0;
};

class ScriptableServiceLocatorConfig : public Engine::Asset, public IServiceLocatorConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableServiceLocatorConfig>& type) {
        type.Base<Asset, IServiceLocatorConfig>();
    }
};

namespace Internal {

class ServiceInitializer final : public IServiceInitializer {
public:
    /// Leave `initializer` out for a service that needs no start.
    explicit ServiceInitializer(Engine::Instance instance, std::function<Engine::Task<>()> initializer = {});

    Engine::Instance Instance() const override { return _instance; }
    Engine::Task<> Initialize() override;

private:
    Engine::Instance _instance;
    std::function<Engine::Task<>()> _initializer;
};

/// Stands for a service whose packages are missing, and fails the start-up.
class NullServiceInitializer final : public IServiceInitializer {
public:
    explicit NullServiceInitializer(const std::vector<std::string>& missingPackages);

    Engine::Instance Instance() const override;
    Engine::Task<> Initialize() override;

private:
    std::string _message;
};

}  // namespace Internal
}  // namespace Zorvane
