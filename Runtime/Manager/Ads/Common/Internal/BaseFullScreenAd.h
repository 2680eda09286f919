#pragma once

#include "Runtime/Manager/Ads/Common/Internal/IAdsBridge.h"
#include "Runtime/Manager/Log/ILogManager.h"

namespace Zorvane::Internal {

/// Keeps a show from the network's side unless that is ready, and logs how loads and shows end.
class BaseFullScreenAd final : public ObserverManager<AdObserver, IFullScreenAd> {
public:
    BaseFullScreenAd(std::shared_ptr<ILogManager> logManager, std::shared_ptr<IFullScreenAdBridge> bridge);

    bool IsLoaded() const override { return _bridge->IsLoaded(); }
    void Initialize() override;
    Engine::Task<bool> Load() override;
    Engine::Task<AdShowResult> Show(std::string placement) override;
    void Dispose() override;

private:
    Engine::Task<AdShowResult> ShowInternal(std::string placement);

    std::shared_ptr<ILogManager> _logManager;
    std::shared_ptr<IFullScreenAdBridge> _bridge;
    bool _initialized = false;
};

}  // namespace Zorvane::Internal
