#pragma once

#include <memory>

#include "Runtime/Core/ServiceConfig.h"
#include "Runtime/Core/ServiceLocator.h"

namespace Zorvane::ServiceLocatorExtensions {

/// Builds each configured service after the ones it needs, starts them all at once, waits for all of them, and only
/// then registers them. If anything fails, nothing is registered.
Engine::Task<> ProvideWith(IServiceLocator& serviceLocator, std::shared_ptr<const IServiceLocatorConfig> config);

}  // namespace Zorvane::ServiceLocatorExtensions
