/*
 * Builds the console service from an asset that holds commands and a row height. The asset itself
 * acts as the manager's configuration: the constructor takes what it needs from it, and the
 * manager keeps no reference to it afterwards. That constructor dereferences each entry, which is
 * why validation refuses nulls.
 */
#include "Runtime/Manager/Console/ConsoleManagerConfig.h"

#include "Engine/Content/Codec.h"
#include "Runtime/Manager/Console/ConsoleManager.h"

using namespace Engine;

namespace Zorvane::Internal {

void ScriptableConsoleCommandConfig::Describe(TypeBuilder<ScriptableConsoleCommandConfig>& type) {
    type.Base<Asset, IConsoleCommandConfig>();
}

void ScriptableConsoleManagerConfig::Describe(TypeBuilder<ScriptableConsoleManagerConfig>& type) {
    type.Base<ScriptableServiceConfig, IConsoleManagerConfig>()
        .Field("_commands", &ScriptableConsoleManagerConfig::_commands)
        .Field("_displayHeight", &ScriptableConsoleManagerConfig::_displayHeight)
        .Validate(&ScriptableConsoleManagerConfig::CheckCommands);
}

std::vector<std::shared_ptr<IConsoleCommandConfig>> ScriptableConsoleManagerConfig::Commands() const {
    // The element types differ, so a new vector is built by converting the pointers. The command
    // assets stay shared.
    return {_commands.begin(), _commands.end()};
}

const Type& ScriptableConsoleManagerConfig::Service() const {
    return TypeOf<IConsoleManager>();
}

std::unique_ptr<IServiceInitializer> ScriptableConsoleManagerConfig::CreateInitializer(const Services&) {
    const auto manager = std::make_shared<ConsoleManager>(*this);
    // The lambda holds a share of the manager, so the pointer is valid whenever the start-up runs.
    return std::make_unique<ServiceInitializer>(manager, [manager] { return manager->Initialize(); });
}

void ScriptableConsoleManagerConfig::CheckCommands() const {
    // An empty list passes.
    if (std::ranges::count(_commands, nullptr) > 0) {
        throw std::invalid_argument("_commands has an empty entry");
    }
}

}  // namespace Zorvane::Internal
