/*
 * Declares the ready-made commands as assets that the console's configuration can list. The
 * console manager reads the description, argument count and executor when it is built, so the
 * assets describe commands and do not run them. None of them asks for arguments: what varies is
 * set in the asset.
 */
#pragma once

#include "Runtime/Manager/Console/ConsoleManagerConfig.h"

// Each of these looks its service up when it runs, so the console service depends on none of them.
namespace Zorvane {

// A declaration is enough for a shared pointer, which keeps the store's headers out of the files
// that include this one.
class ScriptableStoreItemConfig;

namespace Internal {

class ScriptableLevelModeConfig;

class ConsoleCommandConfigAddBalance final : public ScriptableConsoleCommandConfig {
public:
    static void Describe(Engine::TypeBuilder<ConsoleCommandConfigAddBalance>& type);

    std::string Description() const override;
    int ArgumentCount() const override { return 0; }
    ConsoleExecutor Executor() const override;

private:
    // Throws on a null item.
    void Validate() const;

    std::shared_ptr<ScriptableStoreItemConfig> _item;
    int _amount = 0;  ///< Of the item.
};

class ConsoleCommandConfigOpenInspector final : public ScriptableConsoleCommandConfig {
public:
    std::string Description() const override { return "Open ad inspector"; }
    int ArgumentCount() const override { return 0; }
    ConsoleExecutor Executor() const override;
};

class ConsoleCommandConfigRemoveAds final : public ScriptableConsoleCommandConfig {
public:
    std::string Description() const override { return "Remove ads"; }
    int ArgumentCount() const override { return 0; }
    ConsoleExecutor Executor() const override;
};

// Covers a single mode, so several modes need an asset each.
class ConsoleCommandConfigUnlockLevels final : public ScriptableConsoleCommandConfig {
public:
    static void Describe(Engine::TypeBuilder<ConsoleCommandConfigUnlockLevels>& type);

    std::string Description() const override;
    int ArgumentCount() const override { return 0; }
    ConsoleExecutor Executor() const override;

private:
    void Validate() const;

    // Required. The executor takes a share in it, so it stays alive as long as the command does.
    std::shared_ptr<ScriptableLevelModeConfig> _mode;
};

}  // namespace Internal
}  // namespace Zorvane
