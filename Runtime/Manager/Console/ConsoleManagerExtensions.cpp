/*
 * Wraps simple functions in the signature that the manager expects, and states the argument count
 * that fits.
 */
#include "Runtime/Manager/Console/ConsoleManagerExtensions.h"

using namespace Engine;

namespace Zorvane::ConsoleManagerExtensions {

void AddCommand(IConsoleManager& manager, std::string description, std::function<void()> action) {
    manager.AddCommand(std::move(description), 0, [action = std::move(action)](const std::vector<std::string>&) {
        action();
        return Task<>();
    });
}

void AddCommand(IConsoleManager& manager, std::string description, std::function<Task<>(std::string)> action) {
    // `at(0)` throws `std::out_of_range` if the command is executed with an empty list. Arguments
    // after the first are ignored.
    manager.AddCommand(
        std::move(description), 1,
        [action = std::move(action)](const std::vector<std::string>& arguments) { return action(arguments.at(0)); });
}

}  // namespace Zorvane::ConsoleManagerExtensions
