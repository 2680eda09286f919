#pragma once

#include <memory>

#include "Runtime/Core/ServiceConfig.h"

namespace Zorvane::Internal {

/// How long the start-up waits for an outside SDK, in game seconds. The SDK then goes on in the background.
inline constexpr float BackendTimeOut = 1;

/// The initializer of a service whose `Initialize` takes that time-out.
template <class Service>
std::unique_ptr<IServiceInitializer> StartWithTimeOut(const std::shared_ptr<Service>& service) {
    return std::make_unique<ServiceInitializer>(service, [service] { return service->Initialize(BackendTimeOut); });
}

}  // namespace Zorvane::Internal
