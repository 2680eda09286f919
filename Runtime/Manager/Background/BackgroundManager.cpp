/*
 * Counts the locks in force and shows one copy of the overlay template for each, from before the
 * action starts until its task has ended.
 */
#include "Runtime/Manager/Background/BackgroundManager.h"

#include "Engine/Core/ScopeExit.h"

using namespace Engine;

namespace Zorvane {

void BackgroundManager::Describe(TypeBuilder<BackgroundManager>& type) {
    type.Base<IBackgroundManager>();
}

BackgroundManager::BackgroundManager()
    : _blockDialog(Resources::LoadTemplate("ZV/Prefabs/Auxiliary/BlockDialog").RequireComponent<BlockDialog>()) {}

Task<> BackgroundManager::RunLocked(std::function<Task<>()> action) {
    const Ref overlay = Instantiate(_blockDialog->Owner());
    ++_counter;
    // Runs on the way out even when the action throws, so a failed action cannot leave the count
    // above zero.
    const ScopeExit unlock([&] {
        --_counter;
        if (overlay) {  // A scene load takes it away.
            overlay->Destroy();
        }
    });
    co_await action();
}

std::unique_ptr<IServiceInitializer> Internal::BackgroundManagerConfig::CreateInitializer(const Services&) {
    return std::make_unique<ServiceInitializer>(std::make_shared<BackgroundManager>());
}

}  // namespace Zorvane
