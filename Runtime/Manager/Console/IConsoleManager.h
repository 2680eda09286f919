#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Task.h"

namespace Zorvane {

/// What a command does with the texts typed for it.
using ConsoleExecutor = std::function<Engine::Task<>(std::vector<std::string> arguments)>;

/// One row of the debug console.
class IConsoleCommand {
public:
    virtual ~IConsoleCommand() = default;

    virtual const std::string& Description() const = 0;
    virtual int ArgumentCount() const = 0;
    virtual Engine::Task<> Execute(std::vector<std::string> arguments) = 0;
};

/// The commands that the hidden debug console lists.
class IConsoleManager {
public:
    virtual ~IConsoleManager() = default;

    /// The configured ones first, then the added ones in order.
    virtual std::vector<std::shared_ptr<IConsoleCommand>> Commands() const = 0;

    /// Of one row, in canvas units.
    virtual int DisplayHeight() const = 0;

    virtual Engine::Task<> Initialize() = 0;
    virtual void AddCommand(std::string description, int argumentCount, ConsoleExecutor action) = 0;
};

}  // namespace Zorvane
