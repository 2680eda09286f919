#pragma once

#include <memory>

#include "Runtime/Core/ServiceConfig.h"

namespace ServiceUtils {

/// Starts the configured services and adds the game's own: its console commands, the feedback and reporting of every
/// dialog, and the building progress. Called once; nothing may resolve a service before it has completed.
Engine::Task<> Initialize(std::shared_ptr<const Zorvane::IServiceLocatorConfig> config);

}  // namespace ServiceUtils
