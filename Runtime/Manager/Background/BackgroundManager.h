#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Core/ServiceConfig.h"
#include "Runtime/Manager/Background/IBackgroundManager.h"

namespace Zorvane {

/// Marks the root of the overlay that swallows the touches. It lies above the scenes' canvases and below the
/// persistent one, so that an ad shown there can still be closed.
class BlockDialog final : public Engine::Component {};

/// Puts an overlay of its own on screen for each lock.
class BackgroundManager final : public IBackgroundManager, public std::enable_shared_from_this<BackgroundManager> {
public:
    static void Describe(Engine::TypeBuilder<BackgroundManager>& type);

    BackgroundManager();

    bool IsLocked() const override { return _counter > 0; }

private:
    Engine::Task<> RunLocked(std::function<Engine::Task<>()> action) override;

    Engine::Ref<BlockDialog> _blockDialog;
    int _counter = 0;  ///< A count of the locks held.
};

namespace Internal {

/// Part of every service list.
class BackgroundManagerConfig final : public IServiceConfig {
public:
    const Engine::Type& Service() const override { return Engine::TypeOf<IBackgroundManager>(); }
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;
};

}  // namespace Internal
}  // namespace Zorvane
