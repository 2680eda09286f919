/*
 * Builds managers that stand around other managers: a group over several configs, a shared single
 * instance, and an extended one. Each asset passes on the dependencies of what it wraps and later
 * hands the resolved services down in the same order. For the group and the extended manager, the
 * inner initializers run first and the outer manager starts after them. The shared one keeps its
 * first initializer for reuse.
 */
#include "Runtime/Manager/Analytics/Config/WrapperConfigs.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "Engine/Content/Codec.h"
#include "Runtime/Manager/Analytics/MultiAnalyticsManager.h"
#include "Runtime/Manager/Common/BackendService.h"
#include "Runtime/Manager/Common/ConfigChecks.h"

using namespace Engine;

namespace Zorvane::Internal {
namespace {

using Initializers = std::vector<std::shared_ptr<IServiceInitializer>>;

// The arguments are taken by value so that the coroutine owns them while it is suspended.
Task<> StartInnerThenOuter(Initializers inner, std::shared_ptr<IAnalyticsManager> outer) {
    std::vector<Task<>> starts;
    for (const auto& initializer : inner) {
        // Starting them all before waiting lets the inner backends start side by side rather than
        // one after another.
        starts.push_back(initializer->Initialize());
    }
    co_await WhenAll(std::move(starts));
    co_await outer->Initialize(BackendTimeOut);
}

std::unique_ptr<IServiceInitializer> Around(const Initializers& inner,
                                            const std::shared_ptr<IAnalyticsManager>& outer) {
    // The lambda holds shared pointers, which keep the inner initializers alive until the start is
    // run.
    return std::make_unique<ServiceInitializer>(outer, [inner, outer] { return StartInnerThenOuter(inner, outer); });
}

}  // namespace

void ScriptableMultiAnalyticsManagerConfig::Describe(TypeBuilder<ScriptableMultiAnalyticsManagerConfig>& type) {
    using Self = ScriptableMultiAnalyticsManagerConfig;
    type.Base<ScriptableAnalyticsManagerConfig>().Field("_configs", &Self::_configs).Validate(&Self::Validate);
}

// The loops below dereference the entries without a check, so they count on the list having no
// null elements.
void ScriptableMultiAnalyticsManagerConfig::Validate() const {
    RequireElements(_configs, "_configs");
}

// Joins the lists in the order of _configs and keeps duplicates, because CreateInitializer divides
// the services by count.
ServiceTypes ScriptableMultiAnalyticsManagerConfig::DependentServices() const {
    ServiceTypes services;
    for (const auto& config : _configs) {
        std::ranges::copy(config->DependentServices(), std::back_inserter(services));
    }
    return services;
}

std::vector<std::string> ScriptableMultiAnalyticsManagerConfig::MissingPackages() const {
    std::vector<std::string> packages;
    for (const auto& config : _configs) {
        std::ranges::copy(config->MissingPackages(), std::back_inserter(packages));
    }
    return packages;
}

std::unique_ptr<IServiceInitializer> ScriptableMultiAnalyticsManagerConfig::CreateInitializer(
    const Services& services) {
    if (_configs.empty()) {
        throw std::logic_error(Path() + " names no _configs");
    }
    Initializers initializers;
    std::vector<std::shared_ptr<IAnalyticsManager>> managers;
    std::size_t position = 0;
    for (const auto& config : _configs) {
        Services own(config->DependentServices().size());
        // The position runs on across configs. If the first asks for one service and the second
        // for two, the first gets service 0 and the second gets services 1 and 2.
        std::ranges::generate(own, [&] { return services.at(position++); });
        initializers.push_back(config->CreateInitializer(own));
        // The manager is taken from its initializer before that has run; starting is left to
        // Around.
        managers.push_back(initializers.back()->Instance().As<IAnalyticsManager>());
    }
    return Around(initializers, std::make_shared<MultiAnalyticsManager>(std::move(managers)));
}

void ScriptableWrapperAnalyticsManagerConfig::Describe(TypeBuilder<ScriptableWrapperAnalyticsManagerConfig>& type) {
    type.Base<ScriptableAnalyticsManagerConfig>().Field("_config", &ScriptableWrapperAnalyticsManagerConfig::_config);
}

ServiceTypes ScriptableWrapperAnalyticsManagerConfig::DependentServices() const {
    return Inner().DependentServices();
}

// An unset _config gives an empty list here, whereas DependentServices and CreateInitializer throw
// through Inner.
std::vector<std::string> ScriptableWrapperAnalyticsManagerConfig::MissingPackages() const {
    return _config ? _config->MissingPackages() : std::vector<std::string>();
}

IServiceConfig& ScriptableWrapperAnalyticsManagerConfig::Inner() const {
    if (!_config) {
        throw std::logic_error(Path() + " names no _config");
    }
    return *_config;
}

// The first call creates the inner initializer, and later calls reuse it and ignore their
// services. Each caller gets its own wrapper around the same instance, and a wrapper's start is
// forwarded to the shared initializer.
std::unique_ptr<IServiceInitializer> ScriptableOnceAnalyticsManagerConfig::CreateInitializer(const Services& services) {
    if (!_initializer) {
        _initializer = Inner().CreateInitializer(services);
    }
    return std::make_unique<ServiceInitializer>(_initializer->Instance(),
                                                [inner = _initializer] { return inner->Initialize(); });
}

void ScriptableExtendAnalyticsManager::Describe(TypeBuilder<ScriptableExtendAnalyticsManager>& type) {
    using Self = ScriptableExtendAnalyticsManager;
    type.Base<ScriptableWrapperAnalyticsManagerConfig>()
        .Field("_isLogScreenEnabled", &Self::_isLogScreenEnabled)
        .Field("_isLogRevenueEnabled", &Self::_isLogRevenueEnabled)
        .Field("_useCustomAdRevenueEvent", &Self::_useCustomAdRevenueEvent)
        .Field("_customAdRevenueEvent", &Self::_customAdRevenueEvent);
    DescribeRules(type);
}

std::unique_ptr<IServiceInitializer> ScriptableExtendAnalyticsManager::CreateInitializer(const Services& services) {
    // Made shared because both the list given to Around and the start lambda hold it.
    const std::shared_ptr inner = Inner().CreateInitializer(services);
    // The asset itself is passed as the settings of the extended manager, next to the inner
    // manager it extends.
    return Around({inner}, std::make_shared<ExtendAnalyticsManager>(inner->Instance().As<IAnalyticsManager>(), *this));
}

}  // namespace Zorvane::Internal
