#pragma once

#include <memory>
#include <utility>

#include "Runtime/Core/ServiceConfig.h"

namespace Zorvane::Internal {

/// Builds a service whose start-up is its own `Initialize()`.
template <class Service, class... Arguments>
std::unique_ptr<IServiceInitializer> MakeInitializer(Arguments&&... arguments) {
    const auto service = std::make_shared<Service>(std::forward<Arguments>(arguments)...);
    return std::make_unique<ServiceInitializer>(service, [service] { return service->Initialize(); });
}

}  // namespace Zorvane::Internal
