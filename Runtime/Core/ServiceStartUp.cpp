/*
 * Turns a list of configurations into running, registered services. The dependency graph is
 * checked before anything is built, then building goes in passes, so that each service receives
 * finished dependencies. The starts are awaited together, and registration comes last, so the
 * locator shows none of these services while they are still starting.
 */
#include "Runtime/Core/ServiceStartUp.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <stdexcept>

#include "Engine/Core/Log.h"

namespace Zorvane::ServiceLocatorExtensions {
namespace {

using Engine::Task;
using Engine::Type;
using Configs = std::vector<std::shared_ptr<IServiceConfig>>;
using Graph = std::map<const Type*, const IServiceConfig*>;
using Stopwatch = std::chrono::steady_clock;

std::string JoinNames(const ServiceTypes& types, std::string_view separator) {
    std::vector<std::string_view> names;
    for (const Type* type : types) {
        names.push_back(type->FullName());
    }
    return fmt::format("{}", fmt::join(names, separator));
}

// Walks depth first through what a node needs. `ancestors` holds the services above the node but
// not the node itself, so one that needs itself is caught a level deeper. If A needs B and B needs
// A, the walk from A reaches B with A in the list and throws.
void DfsCycle(const Graph& graph, const IServiceConfig& node, ServiceTypes& ancestors) {
    for (const Type* dependency : node.DependentServices()) {
        if (std::ranges::find(ancestors, dependency) != ancestors.end()) {
            throw std::logic_error(fmt::format("Cycle detected: {} -> {} -> {}", JoinNames(ancestors, " -> "),
                                               Engine::NameOf(typeid(node)), dependency->FullName()));
        }
        const auto provider = graph.find(dependency);
        if (provider == graph.end()) {
            throw std::out_of_range(fmt::format("No configuration provides {}, which {} needs", dependency->FullName(),
                                                node.Service().FullName()));
        }
        ancestors.push_back(&node.Service());
        DfsCycle(graph, *provider->second, ancestors);
        // Undone so that siblings can share a dependency: two services that both need a third are
        // no cycle.
        ancestors.pop_back();
    }
}

void CheckDependencies(const Configs& configs) {
    Graph graph;
    for (const auto& config : configs) {
        // `emplace` leaves an existing entry alone and reports false, which reveals the duplicate.
        if (!graph.emplace(&config->Service(), config.get()).second) {
            throw std::invalid_argument("Two configurations provide " + config->Service().FullName());
        }
    }
    // Walks from every configuration, since no single one need reach all the others.
    for (const auto& config : configs) {
        ServiceTypes ancestors;
        DfsCycle(graph, *config, ancestors);
    }
}

/// In passes: each builds, in list order, what had all its dependencies when the pass began.
std::vector<std::unique_ptr<IServiceInitializer>> Build(Configs remaining) {
    std::map<const Type*, Engine::Instance> built;
    std::vector<std::unique_ptr<IServiceInitializer>> initializers;
    const auto isReady = [&built](const auto& config) {
        return std::ranges::all_of(config->DependentServices(), [&](const Type* type) { return built.contains(type); });
    };
    while (!remaining.empty()) {
        // If C needs B and B needs A, three passes build A, B and C, whatever their order in the
        // list. The partition is stable, which keeps list order within a pass.
        const auto waiting = std::stable_partition(remaining.begin(), remaining.end(), isReady);
        // After CheckDependencies each pass finds something ready, unless a configuration changes
        // its answers. This keeps the loop from running for ever.
        if (waiting == remaining.begin()) {
            ServiceTypes unbuilt;
            for (const auto& config : remaining) {
                unbuilt.push_back(&config->Service());
            }
            throw std::logic_error("Failed to initialize service: " + JoinNames(unbuilt, " "));
        }
        for (const auto& config : std::span(remaining.begin(), waiting)) {
            Services services;
            for (const Type* type : config->DependentServices()) {
                services.push_back(built.at(type));
            }
            const Engine::Instance service = initializers.emplace_back(config->CreateInitializer(services))->Instance();
            service.As(config->Service());  // Throws when its `Describe` forgets the interface.
            // Filed under the configured interface, because that is the type by which dependents
            // ask for it.
            built[&config->Service()] = service;
        }
        remaining.erase(remaining.begin(), waiting);
    }
    return initializers;
}

void LogElapsed(std::string_view text, Stopwatch::time_point start) {
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Stopwatch::now() - start);
    Engine::Log::Info("{}: {}ms", text, elapsed.count());
}

// Takes the initializer by reference, so it must outlive the task. `start` is common to all
// services, so the logged time runs from there and is not the service's own share.
Task<> Start(IServiceInitializer& initializer, Stopwatch::time_point start) {
    co_await initializer.Initialize();
    LogElapsed("Initialize " + initializer.Instance().GetType().FullName(), start);
}

}  // namespace

// The locator is held by reference across the wait and must outlive the returned task.
Task<> ProvideWith(IServiceLocator& serviceLocator, std::shared_ptr<const IServiceLocatorConfig> config) {
    const Configs configs = config->Configs();
    CheckDependencies(configs);
    const auto initializers = Build(configs);

    const auto start = Stopwatch::now();
    std::vector<Task<>> starts;
    starts.reserve(initializers.size());
    // `initializers` stays in this coroutine's frame until the end, which keeps the references in
    // the tasks valid.
    for (const auto& initializer : initializers) {
        starts.push_back(Start(*initializer, start));
    }
    co_await Engine::WhenAll(std::move(starts));
    LogElapsed("Initialize all services", start);

    // Goes in build order, so where two services share a name, the one built later takes it.
    for (const auto& initializer : initializers) {
        serviceLocator.Provide(initializer->Instance(), IServiceLocator::Hold::Owned);
    }
}

}  // namespace Zorvane::ServiceLocatorExtensions
