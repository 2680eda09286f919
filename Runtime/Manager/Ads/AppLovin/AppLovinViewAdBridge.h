#pragma once

#include "Platform/Ads/MaxSdk.h"
#include "Runtime/Manager/Ads/Common/Internal/IAdsBridge.h"

namespace Zorvane::Internal {

/// A view that the SDK loads and refreshes by itself once it has been created. Its size is worked out beforehand.
class AppLovinViewAdBridge : public IBannerAdBridge, public std::enable_shared_from_this<AppLovinViewAdBridge> {
public:
    Platform::AppLovin::AdEvents& Events() const { return _sdk.events(); }

    void Initialize(LoadCallback loadCallback) override;
    bool IsLoaded() const override { return _isLoaded; }

    /// Where the view was at its last load.
    Engine::Vector2 Position() const override { return _position; }

    Engine::Vector2 Size() const override { return _size; }
    Engine::Task<Result<>> Load() override { return Engine::FromResult(Result<>::Ok()); }
    void SetVisible(bool visible) override;
    void SetPosition(AdPosition position) override;
    void SetPosition(Engine::Vector2 position) override;
    void SetPlacement(const std::string& placement) override { _sdk.setPlacement(_id, placement); }
    void Dispose() override;

protected:
    /// The SDK has a set of these for each kind of view.
    struct SdkCalls {
        Platform::AppLovin::AdEvents& (*events)();
        void (*create)(const std::string& id, Platform::AppLovin::AdViewPosition);
        void (*show)(const std::string& id);
        void (*hide)(const std::string& id);
        void (*align)(const std::string& id, Platform::AppLovin::AdViewPosition);
        void (*move)(const std::string& id, float x, float y);
        void (*setPlacement)(const std::string& id, const std::string& placement);
        Platform::AppLovin::Layout (*getLayout)(const std::string& id);
        void (*destroy)(const std::string& id);
    };

    AppLovinViewAdBridge(std::string id, SdkCalls sdk, Engine::Vector2 size)
        : _id(std::move(id)), _sdk(sdk), _size(size) {}

    const std::string _id;

private:
    SdkCalls _sdk;
    Engine::Vector2 _size;         ///< Screen pixels.
    Engine::Vector2 _position{0};  ///< Screen pixels of the top left corner, with y down.
    bool _isLoaded = false;
};

class AppLovinBannerAdBridge final : public AppLovinViewAdBridge {
public:
    /// `adaptiveWidth` is in points, and the screen's when unset.
    AppLovinBannerAdBridge(std::string id, bool isAdaptive, std::optional<int> adaptiveWidth);

    void Initialize(LoadCallback loadCallback) override;

private:
    bool _isAdaptive;
    std::optional<int> _adaptiveWidth;
};

class AppLovinRectAdBridge final : public AppLovinViewAdBridge {
public:
    explicit AppLovinRectAdBridge(std::string id);
};

}  // namespace Zorvane::Internal
