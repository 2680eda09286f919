/*
 * Holds the console's commands in the order in which they were added, and the height of their
 * rows. A command joins the text and argument count that a row displays with the function that
 * does the work.
 */
#pragma once

#include "Engine/Core/Type.h"
#include "Runtime/Manager/Console/IConsoleManagerConfig.h"

namespace Zorvane::Internal {

class ConsoleCommand final : public IConsoleCommand {
public:
    ConsoleCommand(std::string description, int argumentCount, ConsoleExecutor executor);

    const std::string& Description() const override { return _description; }
    int ArgumentCount() const override { return _argumentCount; }
    // Hands the list on as it is. Making its length fit `ArgumentCount` is up to the caller.
    Engine::Task<> Execute(std::vector<std::string> arguments) override { return _executor(std::move(arguments)); }

private:
    std::string _description;
    int _argumentCount;  ///< A count.
    ConsoleExecutor _executor;
};

class ConsoleManager final : public IConsoleManager {
public:
    static void Describe(Engine::TypeBuilder<ConsoleManager>& type);

    explicit ConsoleManager(const IConsoleManagerConfig& config);

    // Returns a copy of the list that shares the commands, so a later `AddCommand` does not
    // disturb a loop over it.
    std::vector<std::shared_ptr<IConsoleCommand>> Commands() const override { return _commands; }
    int DisplayHeight() const override { return _displayHeight; }
    // The constructor has already done the work.
    Engine::Task<> Initialize() override { return {}; }
    void AddCommand(std::string description, int argumentCount, ConsoleExecutor action) override;

private:
    std::vector<std::shared_ptr<IConsoleCommand>> _commands;
    int _displayHeight;  ///< Canvas units: the height of a row.
};

}  // namespace Zorvane::Internal
