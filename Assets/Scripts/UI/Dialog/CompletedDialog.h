#pragma once

#include <memory>

#include "Runtime/Manager/Dialog/Dialog.h"

class GameConfigs;
class UserTempData;

namespace Zorvane {
class BannerAdLayer;
class IAdsManager;
class IAnalyticsManager;
}  // namespace Zorvane

namespace App::Dialog {

/// Leads on from a won level, and shows the rectangle ad for as long as it exists. It never hides: it goes with the
/// level scene.
class CompletedDialog final : public Zorvane::Dialog<> {
public:
    static void Describe(Engine::TypeBuilder<CompletedDialog>& type);

    Engine::Task<> OnButtonNextPressed();
    Engine::Task<> OnButtonReplayPressed();
    Engine::Task<> OnButtonMenuPressed();
    void OnButtonBuildingPressed();

    /// Puts the rectangle ad where the layout has left room for it.
    void UpdateDisplay();

private:
    void OnCreated() override;
    /// By now the ad layers have been created too, and nothing has been drawn yet.
    void OnEnabled() override { UpdateDisplay(); }
    void OnDestroyed() override;

    Engine::Ref<Zorvane::BannerAdLayer> _bannerAdLayer;
    Engine::Ref<Zorvane::BannerAdLayer> _rectAdLayer;
    Engine::Ref<Engine::SceneObject> _layoutRectTransform;
    std::shared_ptr<GameConfigs> gameConfigs;

    Engine::Ref<Zorvane::IAdsManager> _adsManager;
    Engine::Ref<Zorvane::IAnalyticsManager> _analyticsManager;
    Engine::Ref<UserTempData> _userTempData;
};

}  // namespace App::Dialog
