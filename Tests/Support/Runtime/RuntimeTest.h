#pragma once

#include "Runtime/Core/ServiceStartUp.h"
#include "Runtime/RuntimeTypes.h"
#include "Tests/Support/EngineTest.h"

/// An `EngineTest` that knows the framework's types and can start services.
class RuntimeTest : public EngineTest {
protected:
    using ServiceConfigs = std::vector<std::shared_ptr<Zorvane::IServiceConfig>>;

    RuntimeTest() { Zorvane::RegisterRuntimeTypes(); }

    /// A service's configuration asset, written in the test.
    std::shared_ptr<Zorvane::IServiceConfig> Config(std::string_view json) {
        return LoadConfig<Zorvane::ScriptableServiceConfig>(json);
    }

    /// Runs the real start-up to its end.
    void StartServices(ServiceConfigs configs) {
        struct List : Zorvane::IServiceLocatorConfig {
            ServiceConfigs Configs() const override { return configs; }
            ServiceConfigs configs;
        };
        const auto list = std::make_shared<List>();
        list->configs = std::move(configs);
        Await(Zorvane::ServiceLocatorExtensions::ProvideWith(Zorvane::ServiceLocator::Instance(), list));
    }

    template <class T>
    static T& Service() {
        return Zorvane::ServiceLocator::Instance().Resolve<T>();
    }
};
