/*
 * Hands out a built service and runs its optional start, or, when packages are missing, throws
 * their list from either call.
 */
#include "Runtime/Core/ServiceConfig.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Zorvane::Internal {

ServiceInitializer::ServiceInitializer(Engine::Instance instance, std::function<Engine::Task<>()> initializer)
    : _instance(std::move(instance)), _initializer(std::move(initializer)) {}

Engine::Task<> ServiceInitializer::Initialize() {
    // Calling an empty std::function would throw, hence the test.
    return _initializer ? _initializer() : Engine::Task<>();
}

NullServiceInitializer::NullServiceInitializer(const std::vector<std::string>& missingPackages)
    : _message(fmt::format("Missing packages: {}", fmt::join(missingPackages, ","))) {}

Engine::Instance NullServiceInitializer::Instance() const {
    // Build asks for the instance straight after creating the initializer, so start-up stops
    // there.
    throw std::runtime_error(_message);
}

Engine::Task<> NullServiceInitializer::Initialize() {
    throw std::runtime_error(_message);
}

}  // namespace Zorvane::Internal
