/*
 * Offers the ways on from a won level: next level, replay, menu or building. Each button first
 * claims the navigation through `Navigation::TryBegin`, so only one of them can lead away, and
 * some show an interstitial ad before leaving. Meanwhile the dialog keeps the rectangle ad visible
 * and moves it whenever the layout around its placeholder changes.
 */
#include "Assets/Scripts/UI/Dialog/CompletedDialog.h"

#include "Assets/Scripts/Level/Core/Constants.h"
#include "Assets/Scripts/Level/Core/GameConfigs.h"
#include "Assets/Scripts/Level/Core/UserTempData.h"
#include "Assets/Scripts/UI/ButtonFeedback.h"
#include "Assets/Scripts/UI/Elements/RectTransformExtension.h"
#include "Assets/Scripts/UI/Navigation.h"
#include "Engine/UI/LayoutGroup.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Manager/Ads/AdsManagerExtensions.h"
#include "Runtime/Manager/Ads/BannerAdLayer.h"
#include "Runtime/Manager/Analytics/AnalyticsManagerExtensions.h"

using namespace Engine;
using namespace Zorvane;
using AdsManagerExtensions::ShowInterstitialAd;

namespace App::Dialog {

void CompletedDialog::Describe(TypeBuilder<CompletedDialog>& type) {
    type.Base<Zorvane::Dialog<>>()
        .Field("_bannerAdLayer", &CompletedDialog::_bannerAdLayer)
        .Field("_rectAdLayer", &CompletedDialog::_rectAdLayer)
        .Field("_layoutRectTransform", &CompletedDialog::_layoutRectTransform)
        .Field("gameConfigs", &CompletedDialog::gameConfigs)
        .Inject(&CompletedDialog::_adsManager)
        .Inject(&CompletedDialog::_analyticsManager)
        .Inject(&CompletedDialog::_userTempData)
        .Action("OnButtonNextPressed", &CompletedDialog::OnButtonNextPressed)
        .Action("OnButtonReplayPressed", &CompletedDialog::OnButtonReplayPressed)
        .Action("OnButtonMenuPressed", &CompletedDialog::OnButtonMenuPressed)
        .Action("OnButtonBuildingPressed", &CompletedDialog::OnButtonBuildingPressed);
}

void CompletedDialog::OnCreated() {
    // Comes first, because the tracking and ad calls below use the injected managers.
    ServiceLocator::Instance().ResolveInjection(*this);
    AnalyticsManagerExtensions::TrackDialog(*_analyticsManager, *this, "completed_dialog");
    // Either ad layer changing size can shift the layout, so both lead to a new placement of the
    // rectangle ad.
    for (const Ref<BannerAdLayer>& layer : {_bannerAdLayer, _rectAdLayer}) {
        // Later, because the change may be the work of the very layout that this rebuilds.
        layer->RequireComponent<RectTransformExtension>().OnRectTransformChange = [this] {
            CallLater(0, [this] { UpdateDisplay(); });
        };
    }
    AdsManagerExtensions::SetRectAdAnchor(*_adsManager, {0.5f, 0});
    AdsManagerExtensions::SetRectAdVisible(*_adsManager, true);
}

void CompletedDialog::OnDestroyed() {
    // The ad belongs to the ads manager and not to this dialog, so it has to be hidden explicitly.
    AdsManagerExtensions::SetRectAdVisible(*_adsManager, false);
}

void CompletedDialog::UpdateDisplay() {
    // The rebuild has to come before the position is read; otherwise the ad would be placed by the
    // old layout.
    LayoutGroup::ForceRebuild(*_layoutRectTransform);
    AdsManagerExtensions::SetRectAdPosition(*_adsManager, Vector2(_rectAdLayer->Owner().Position()));
}

Task<> CompletedDialog::OnButtonNextPressed() {
    // Claimed before the ad is awaited, so that another button pressed in the meantime does
    // nothing.
    if (!Navigation::TryBegin()) {
        co_return;
    }
    // Compares the level just won, as the step to the next one happens further down. Levels below
    // the threshold go on without an ad.
    if (_userTempData->LevelPlaying() >= AppConfig::InterstitialLevel) {
        co_await ShowInterstitialAd(*_adsManager, AdPlacementId::IntersLevelComplete);
    }
    PlayButtonFeedback();
    // Must be set before `ToLevel`, or the level just won would still be the one marked as
    // playing.
    _userTempData->SetLevelPlaying(gameConfigs->GetNextLevel(_userTempData->LevelPlaying()));
    co_await Navigation::ToLevel();
}

// Leaves the level playing unchanged, so the same level is entered again.
Task<> CompletedDialog::OnButtonReplayPressed() {
    if (Navigation::TryBegin()) {
        PlayButtonFeedback();
        co_await ShowInterstitialAd(*_adsManager, AdPlacementId::IntersLevelRestart);
        co_await Navigation::ToLevel();
    }
}

Task<> CompletedDialog::OnButtonMenuPressed() {
    if (Navigation::TryBegin()) {
        PlayButtonFeedback();
        co_await ShowInterstitialAd(*_adsManager, AdPlacementId::IntersBackMenu);
        co_await Navigation::ToMenu();
    }
}

void CompletedDialog::OnButtonBuildingPressed() {
    if (Navigation::TryBegin()) {
        PlayButtonFeedback();
        // Passes the next level along without storing it in `UserTempData` here, and shows no ad
        // on the way.
        Navigation::ToBuilding(gameConfigs->GetNextLevel(_userTempData->LevelPlaying()));
    }
}

}  // namespace App::Dialog
