#pragma once

#include "Runtime/Manager/Console/IConsoleManager.h"

namespace Zorvane::ConsoleManagerExtensions {

/// A command without arguments.
void AddCommand(IConsoleManager& manager, std::string description, std::function<void()> action);

/// A command with one argument.
void AddCommand(IConsoleManager& manager, std::string description, std::function<Engine::Task<>(std::string)> action);

}  // namespace Zorvane::ConsoleManagerExtensions
