#pragma once

#include "Runtime/Core/ServiceConfig.h"
#include "Runtime/Manager/Console/IConsoleManagerConfig.h"

namespace Zorvane::Internal {

/// A command that the console's configuration lists.
class ScriptableConsoleCommandConfig : public Engine::Asset, public IConsoleCommandConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableConsoleCommandConfig>& type);
};

/// The asset of the service list's console slot.
class ScriptableConsoleManagerConfig final : public ScriptableServiceConfig, public IConsoleManagerConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableConsoleManagerConfig>& type);

    std::vector<std::shared_ptr<IConsoleCommandConfig>> Commands() const override;
    int DisplayHeight() const override { return _displayHeight; }

    const Engine::Type& Service() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;

private:
    void CheckCommands() const;

    std::vector<std::shared_ptr<ScriptableConsoleCommandConfig>> _commands;
    int _displayHeight = 150;  ///< Canvas units: the height of a row.
};

}  // namespace Zorvane::Internal
