/*
 * Builds the executors of four ready-made console commands: add to a balance, open the ad
 * inspector, turn ads off, and unlock a mode's levels. Two of them depend on another asset, and
 * their validation refuses a null there because the description and the executor dereference it.
 */
#include "Runtime/Manager/Console/ConsoleCommandConfigs.h"

#include <fmt/format.h>

#include "Engine/Content/Codec.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Manager/Ads/IAdsManager.h"
#include "Runtime/Manager/Level/ILevelManager.h"
#include "Runtime/Manager/Level/LevelManagerConfig.h"
#include "Runtime/Manager/Store/IStoreManager.h"
#include "Runtime/Manager/Store/StoreItemConfig.h"

using namespace Engine;

namespace Zorvane::Internal {

void ConsoleCommandConfigAddBalance::Describe(TypeBuilder<ConsoleCommandConfigAddBalance>& type) {
    type.Base<ScriptableConsoleCommandConfig>()
        .Field("_item", &ConsoleCommandConfigAddBalance::_item)
        .Field("_amount", &ConsoleCommandConfigAddBalance::_amount)
        .Validate(&ConsoleCommandConfigAddBalance::Validate);
}

std::string ConsoleCommandConfigAddBalance::Description() const {
    // An amount of 100 and an item with the id "coins" give "Add 100 coins".
    return fmt::format("Add {0} {1}", _amount, _item->Id());
}

ConsoleExecutor ConsoleCommandConfigAddBalance::Executor() const {
    // Captures copies and not `this`, so the command can outlive its configuration asset and keeps
    // the item alive. The amount is fixed here, while the id is read at each run.
    return [item = _item, amount = _amount](const auto&) {
        ServiceLocator::Instance().Resolve<IStoreManager>().AddBalance(item->Id(), amount);
        return Task<>();
    };
}

void ConsoleCommandConfigAddBalance::Validate() const {
    if (!_item) {
        throw std::invalid_argument("_item is not set");
    }
}

ConsoleExecutor ConsoleCommandConfigOpenInspector::Executor() const {
    // Passes on the task of the ads service, so the command lasts as long as that does.
    return [](const auto&) { return ServiceLocator::Instance().Resolve<IAdsManager>().OpenInspector(); };
}

ConsoleExecutor ConsoleCommandConfigRemoveAds::Executor() const {
    return [](const auto&) {
        ServiceLocator::Instance().Resolve<IAdsManager>().DisableAds();
        // The call above has returned, so there is nothing left to await.
        return Task<>();
    };
}

void ConsoleCommandConfigUnlockLevels::Describe(TypeBuilder<ConsoleCommandConfigUnlockLevels>& type) {
    type.Base<ScriptableConsoleCommandConfig>()
        .Field("_mode", &ConsoleCommandConfigUnlockLevels::_mode)
        .Validate(&ConsoleCommandConfigUnlockLevels::Validate);
}

std::string ConsoleCommandConfigUnlockLevels::Description() const {
    return fmt::format("Unlock all {} levels", _mode->Mode());
}

ConsoleExecutor ConsoleCommandConfigUnlockLevels::Executor() const {
    return [mode = _mode](const auto&) {
        // The asset's mode name finds the runtime mode, which then gets a single call with the
        // highest level rather than one call per level.
        ServiceLocator::Instance().Resolve<ILevelManager>().GetMode(mode->Mode())->UnlockLevel(mode->MaxLevel());
        return Task<>();
    };
}

void ConsoleCommandConfigUnlockLevels::Validate() const {
    if (!_mode) {
        throw std::invalid_argument("_mode is not set");
    }
}

}  // namespace Zorvane::Internal
