#pragma once

#include <functional>

#include "Engine/Scene/Component.h"
#include "Runtime/Manager/Ads/Common/AdEnums.h"

namespace Engine {
class Text;
}

namespace Zorvane::Internal {

/// The labelled box that stands for a banner.
class PlaceholderBannerAdView : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PlaceholderBannerAdView>& type);

    /// Gives the box that format's label and size.
    void SetAdFormat(AdFormat format);

private:
    Engine::Ref<Engine::Text> _adFormatText;
    Engine::Ref<Engine::SceneObject> _stripArt;  ///< Shown in the low formats.
    Engine::Ref<Engine::SceneObject> _rectArt;   ///< Shown in the rectangle.
};

/// The panel that stands for a full-screen ad. Pressing its reward button stands for watching to the end.
class PlaceholderFullScreenAdView : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PlaceholderFullScreenAdView>& type);

    void SetAdFormat(AdFormat format);
    void SetCloseCallback(std::function<void(bool rewarded)> callback) { _closeCallback = std::move(callback); }

    void OnRewardButtonPressed();
    void OnCloseButtonPressed();

private:
    Engine::Ref<Engine::Text> _adFormatText;
    Engine::Ref<Engine::Text> _rewardedText;
    Engine::Ref<Engine::SceneObject> _rewardButton;
    bool _isRewarded = false;
    std::function<void(bool rewarded)> _closeCallback;
};

}  // namespace Zorvane::Internal
