/*
 * Runs the building screen around its container: sets up music, canvas and the Next callback,
 * passes on what to load, and handles the rewarded ad and the way out. The container does the
 * hammer book-keeping; this class reads the saved total and hands over hammers gained from an ad.
 * `FitCamera` measures the space between header and footer and chooses zoom and height so that the
 * building stands in it.
 */
#include "Assets/Scripts/Building/BuildingScene.h"

#include <algorithm>
#include <utility>

#include "Assets/Scripts/Building/BuildingContainer.h"
#include "Assets/Scripts/Building/BuildingDataManager.h"
#include "Assets/Scripts/Level/Core/Constants.h"
#include "Assets/Scripts/Level/Core/UserTempData.h"
#include "Assets/Scripts/Services/Audio.h"
#include "Assets/Scripts/UI/Navigation.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Manager/Ads/AdsManagerExtensions.h"
#include "Runtime/Manager/Analytics/AnalyticsManagerExtensions.h"
#include "Runtime/Manager/Audio/IAudioManager.h"
#include "Runtime/Manager/Canvas/ICanvasManager.h"
#include "Runtime/Manager/Log/ILogManager.h"
#include "Runtime/Manager/Store/IStoreManager.h"

using namespace Engine;
using namespace Zorvane;

namespace App {
namespace {

constexpr float ViewWidth = 11;
/// What a 3:4 tablet shows. It only counts in a window squatter than that, which would cut the building off.
constexpr float ViewHeight = 14.6f;
// Taken off half the view's height, so the whole view loses 0.6 units.
constexpr float ViewTrim = 0.3f;

/// World units between which every area's building stands: its parts, the bubbles over them as they breathe, and the
/// smoke of a chimney. The camera keeps them between the header and the footer of the screen.
constexpr float SiteTop = 6.4f;
constexpr float SiteBottom = -5;

}  // namespace

void BuildingScene::Describe(TypeBuilder<BuildingScene>& type) {
    type.Base<Component>()
        .Field("_canvas", &BuildingScene::_canvas)
        .Field("_buildingContainer", &BuildingScene::_buildingContainer)
        .Field("_header", &BuildingScene::_header)
        .Field("_footer", &BuildingScene::_footer)
        .Inject(&BuildingScene::_adsManager)
        .Inject(&BuildingScene::_logManager)
        .Inject(&BuildingScene::_audioManager)
        .Inject(&BuildingScene::_storeManager)
        .Inject(&BuildingScene::_canvasManager)
        .Inject(&BuildingScene::_analyticsManager)
        .Inject(&BuildingScene::_buildingDataManager)
        .Inject(&BuildingScene::_userTempData)
        .Action("OnAdsHammerButtonPressed", &BuildingScene::OnAdsHammerButtonPressed);
}

void BuildingScene::OnCreated() {
    // Must come first: the lines below use the injected managers.
    ServiceLocator::Instance().ResolveInjection(*this);
    AudioManagerExtensions::PlayMusic(*_audioManager, Audio::BuildingMusic);
    AdsManagerExtensions::SetBannerAdVisible(*_adsManager, false);
    AnalyticsManagerExtensions::TrackScene(*_analyticsManager, *this, "building_scene");
    _canvasManager->PushCanvas(*_canvas);
    _buildingContainer->NextLevelButtonCallback = [this] { OnNext(); };
}

void BuildingScene::OnDestroyed() {
    // Undoes the `PushCanvas` of `OnCreated`.
    _canvasManager->PopCanvas();
}

void BuildingScene::LoadBuilding() {
    // Flushing first brings the saved total up to date; otherwise hammers placed but not yet saved
    // would be missing from the number that chooses the area.
    _buildingContainer->FlushUsedHammer();
    _buildingContainer->LoadBuilding(_buildingDataManager->UsedHammer());
}

void BuildingScene::LoadBuilding(const BuildingConfig& config, int hasHammer, int usedHammer) {
    _buildingContainer->LoadBuilding(config, hasHammer, usedHammer);
}

void BuildingScene::FitCamera() {
    const Vector2Int screen = Screen::Current().size;
    // From the footer's top to the header's bottom; the safe area can move them without the screen changing.
    const Rect room = _header && _footer
                          ? Rect{{0, _footer->ScreenBounds().max.y}, {screen.x, _header->ScreenBounds().min.y}}
                          : Rect{{0, 0}, Vector2(screen)};
    // Stores the new measurements and compares the old ones in one step, so the camera is touched
    // only when the screen or the room has changed.
    if (std::exchange(_fitted, std::pair(screen, room)) == std::pair(screen, room)) {
        return;
    }
    Camera& camera = Camera::Main();
    // Half the visible height, as an orthographic camera wants it. At an aspect of 0.5625 the
    // width decides: 11 / 0.5625 is about 19.56, half of that 9.78, less the trim 9.48.
    float size = std::max(ViewHeight, ViewWidth / camera.Aspect()) / 2 - ViewTrim;
    float centre = 0;
    // Without a positive height and room the divisions below make no sense; the camera then keeps
    // the plain size and centre 0.
    if (const float height = static_cast<float>(screen.y), free = room.max.y - room.min.y; height > 0 && free > 0) {
        // Farther off when the room is too low for the site, and then moved up or down, as little as it can be, to
        // put the site in the room.
        size = std::max(size, (SiteTop - SiteBottom) / free * height / 2);
        // World units per pixel. On a screen 2000 high with a room from 500 to 1500, the site's
        // 11.4 units need a size of 11.4, which makes 0.0114 per pixel.
        const float perPixel = 2 * size / height;
        // The lowest centre that keeps the site's top under the header, and next the highest that
        // keeps its bottom above the footer. In the example both are 0.7, since the site fills the
        // room exactly.
        const float lowest = SiteTop - (room.max.y - height / 2) * perPixel;
        const float highest = SiteBottom - (room.min.y - height / 2) * perPixel;
        // Stays at 0 if that lies in the range. The inner `max` keeps the bounds in order, which
        // `clamp` requires, when rounding puts `highest` just under `lowest`.
        centre = std::clamp(0.0f, lowest, std::max(lowest, highest));
    }
    // The callee halves the height and takes off the trim, so both are undone here: 11.4 goes in
    // as 23.4 and comes out as 11.4. It also adds the offset to the camera's position, hence the
    // difference from the current y.
    UpdateCameraBoundary(ViewWidth, 2 * (size + ViewTrim), Vector3(0, centre - camera.Owner().Position().y, 0));
}

void BuildingScene::UpdateCameraBoundary(float minWidth, float minHeight, Vector3 offset) {
    Camera& camera = Camera::Main();
    camera.SetOrthographicSize(std::max(minHeight, minWidth / camera.Aspect()) / 2 - ViewTrim);
    camera.Owner().SetPosition(camera.Owner().Position() + offset);
}

Task<> BuildingScene::OnAdsHammerButtonPressed() {
    // Once leaving has begun, no ad may open over the change of scene.
    if (Navigation::HasBegun()) {
        co_return;
    }
    AudioManagerExtensions::PlaySound(*_audioManager, Audio::Click);
    const AdShowResult answer =
        co_await AdsManagerExtensions::ShowRewardedAd(*_adsManager, AdPlacementId::BuildingScene);
    // Hammers are granted only for an ad that was completed.
    if (!answer.IsCompleted()) {
        co_return;
    }
    const Result<> purchase = StoreManagerExtensions::Purchase(*_storeManager, StoreItemId::AdHammer);
    // The container may have gone while the ad was showing. The purchase comes before that check,
    // so it does not depend on the container.
    if (purchase.Success() && _buildingContainer) {
        _buildingContainer->AddHammers(
            StoreManagerExtensions::GetGain(*_storeManager, StoreItemId::AdHammer, StoreItemId::Hammer));
    }
}

void BuildingScene::OnNext() {
    // Stops a second tap before it can track the click or start another scene change.
    if (!Navigation::TryBegin()) {
        return;
    }
    _logManager->Log();
    AnalyticsManagerExtensions::TrackClick(*_analyticsManager, "next");
    AudioManagerExtensions::PlaySound(*_audioManager, Audio::Click);
    // A negative level means that there is none to play next, so the way leads to the menu.
    _level >= 0 ? GoToLevelScene() : GoToMenuScene();
}

Task<> BuildingScene::GoToLevelScene() {
    // Set before anything is awaited, so the choice is in place by the time the level scene opens.
    _userTempData->SetLevelPlaying(_level);
    // A level equal to the limit still goes without an ad. The ad's result is not looked at: the
    // level follows either way.
    if (_level > AppConfig::InterstitialLevel) {
        co_await AdsManagerExtensions::ShowInterstitialAd(*_adsManager, AdPlacementId::IntersNextLevel);
    }
    co_await Navigation::ToLevel();
}

Task<> BuildingScene::GoToMenuScene() {
    return Navigation::ToMenu();
}

}  // namespace App
