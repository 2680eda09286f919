#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Manager/Ads/IAdsManager.h"

namespace Zorvane {

/// Makes its rectangle as high as a banner, so that a layout leaves room for the ad.
class BannerAdLayer : public Engine::Component {
public:
    enum class UpdateMode {
        Always,
        VisibleOnly,  ///< No height unless the ad is loaded and shown.
    };

    static void Describe(Engine::TypeBuilder<BannerAdLayer>& type);

    /// The ad's size in canvas units; zero outside a scaled canvas.
    Engine::Vector2 GetSize() const;

    /// Runs by itself when the ad loads, appears or disappears.
    void UpdateDisplay();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    float WantedHeight(float currentHeight) const;

    UpdateMode _updateMode = UpdateMode::VisibleOnly;
    AdFormat _format = AdFormat::Banner;
    Engine::Ref<IAdsManager> _adsManager;
    ObserverHandle _handle;
};

}  // namespace Zorvane
