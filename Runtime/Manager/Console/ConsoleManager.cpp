/*
 * Turns the configured commands into runnable ones at construction, and takes more later through
 * the same method. Both ways pass the check in the `ConsoleCommand` constructor, so one invalid
 * configured command stops the manager from being built.
 */
#include "Runtime/Manager/Console/ConsoleManager.h"

#include <stdexcept>

namespace Zorvane::Internal {

ConsoleCommand::ConsoleCommand(std::string description, int argumentCount, ConsoleExecutor executor)
    : _description(std::move(description)), _argumentCount(argumentCount), _executor(std::move(executor)) {
    // Tests the member, because the `executor` parameter has been moved from.
    if (_argumentCount < 0 || !_executor) {
        throw std::invalid_argument("Invalid console command: " + _description);
    }
}

void ConsoleManager::Describe(Engine::TypeBuilder<ConsoleManager>& type) {
    type.Base<IConsoleManager>();
}

ConsoleManager::ConsoleManager(const IConsoleManagerConfig& config) : _displayHeight(config.DisplayHeight()) {
    for (const auto& command : config.Commands()) {
        AddCommand(command->Description(), command->ArgumentCount(), command->Executor());
    }
}

void ConsoleManager::AddCommand(std::string description, int argumentCount, ConsoleExecutor action) {
    // The command is built before the list grows, so a refused one leaves the list unchanged.
    _commands.push_back(std::make_shared<ConsoleCommand>(std::move(description), argumentCount, std::move(action)));
}

}  // namespace Zorvane::Internal
