/*
 * Runs the level screen from its creation to its teardown. `OnCreated` resolves the services and
 * subscribes to the level's reports; `OnFirstFrame` then reads the level's settings, opens the
 * play tracker and starts the countdown. From there a win goes through `LevelCompleted`,
 * `RecordCompletion` and `ShowPopupComplete`, while a failure or an expired clock leads to the
 * offer of a revival. `Settings::isPaused` keeps these flows apart, and `_isLevelCompleting` makes
 * the end of the level final.
 */
#include "Assets/Scripts/Level/Screen/LevelScene.h"

#include <fmt/format.h>

#include <algorithm>

#include "Assets/Scripts/Level/Core/GameConfigs.h"
#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Level/Core/UserTempData.h"
#include "Assets/Scripts/UI/Dialog/CompleteRewardDialog.h"
#include "Assets/Scripts/UI/Dialog/CompletedDialog.h"
#include "Assets/Scripts/UI/Navigation.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Manager/Ads/AdsManagerExtensions.h"
#include "Runtime/Manager/Analytics/AnalyticsManagerExtensions.h"
#include "Runtime/Manager/Analytics/Trackers/PlayTrackerExtensions.h"
#include "Runtime/Manager/Audio/IAudioManager.h"
#include "Runtime/Manager/Canvas/ICanvasManager.h"
#include "Runtime/Manager/Dialog/DialogExtensions.h"
#include "Runtime/Manager/Dialog/IDialogManager.h"
#include "Runtime/Manager/Level/ILevelConfig.h"
#include "Runtime/Manager/Level/ILevelManager.h"
#include "Runtime/Manager/Scene/ISceneManager.h"

using namespace Engine;
using namespace Zorvane;

namespace {

/// Seconds between a level's report of a failure and the offer of a revival.
constexpr float FailureDelay = 1;
// At this many seconds left, the ticking sound is played.
constexpr float LastSeconds = 7;

}  // namespace

void LevelScene::Describe(TypeBuilder<LevelScene>& type) {
    type.Base<Component>()
        .Field("gameConfigs", &LevelScene::gameConfigs)
        .Field("uiElements", &LevelScene::uiElements)
        .Field("lockMouse", &LevelScene::lockMouse)
        .Field("_canvas", &LevelScene::_canvas)
        .Field("_hintButton", &LevelScene::_hintButton)
        .Field("_iconAdHint", &LevelScene::_iconAdHint)
        .Field("_textTimeCounter", &LevelScene::_textTimeCounter)
        .Field("_bonusTime", &LevelScene::_bonusTime)
        .Field("background", &LevelScene::background)
        .Inject(&LevelScene::_adsManager)
        .Inject(&LevelScene::_analyticsManager)
        .Inject(&LevelScene::_canvasManager)
        .Inject(&LevelScene::_sceneManager)
        .Inject(&LevelScene::_dialogManager)
        .Inject(&LevelScene::_levelManager)
        .Inject(&LevelScene::_audioManager)
        .Inject(&LevelScene::_userTempData)
        .Inject(&LevelScene::_levelView)
        .Action("OnButtonHintPressed", &LevelScene::OnButtonHintPressed)
        .Action("OnButtonPausePressed", &LevelScene::OnButtonPausePressed)
        .Action("OnButtonSkipPressed", &LevelScene::OnButtonSkipPressed)
        .Action("AddTimeButtonPressed", &LevelScene::AddTimeButtonPressed);
}

void LevelScene::OnCreated() {
    ServiceLocator::Instance().ResolveInjection(*this);
    AnalyticsManagerExtensions::TrackScene(*_analyticsManager, *this, "level_scene");
    _bannerAdTracker = _analyticsManager->CreateBannerAdTracker(AdFormat::Collapsible, AdPlacementId::BannerLevel);
    _canvasManager->PushCanvas(*_canvas);
    // The flag is shared beyond this scene, and a win, a skip or a declined revival leaves it set.
    // Without this reset the new level would start paused and `TryPause` would refuse every flow.
    Settings::isPaused = false;

    // These callbacks capture `this`, so `OnDestroyed` has to dispose `_handle` to end the
    // subscription with the scene.
    _handle.AddObserver(
        _levelView->LevelSceneObserver(),
        {.LevelFailing =
             [this](LevelFailResult reason) {
                 // Any reason other than `TimeOut` is treated as a loss of hearts.
                 reason == LevelFailResult::TimeOut ? ShowOutOfTimeDialog(FailureDelay)
                                                    : ShowOutOfHeartDialog(FailureDelay);
             },
         .RegisterHintButton = [this](std::function<void()> action) { RegisterHintButton(std::move(action)); },
         .WaitForWin = [this] { WaitForLevelCompletedCallback(); },
         .LevelNotLoaded = [this] { LeaveUnloadedLevel(); }});

    // Level 0 is played without the banner.
    if (LevelPlaying() >= 1) {
        _adsManager->SetAdVisible(AdFormat::Collapsible, true);
    }
    _bonusTime->SetText(fmt::format("+{0}", Settings::TimeAdd));
}

void LevelScene::OnFirstFrame() {
    const int level = LevelPlaying();
    UpdateBackground();
    _levelView->AddListener(EResult::LevelCompleted, *this, [this] { LevelCompleted(AppConfig::DelayCompleted); });
    TrackLevel();
    // The level may have registered its own hint before this frame. Testing the flag as well as
    // the picture keeps that button from being hidden again.
    _hintButton->Owner().SetActive(_hintRegisteredEvent || gameConfigs->GetHintSprite(level));
    // The countdown starts at 0, which `UpdateTimeLevel` takes as time over, so it has to be set
    // before the timer action is registered below.
    _levelTimeCountdown = gameConfigs->GetLevelTime(level);
    ShowTimeLeft();
    PlayBackgroundAudio(gameConfigs->GetBackgroundAudio(level));
    _levelView->RegisterActionRealTime(*this, _idUpdateTimeLevel, [this](float delta) { UpdateTimeLevel(delta); });
}

void LevelScene::OnUpdate() {
    // Play time is counted just while the attempt runs and no flow has paused it, so time spent in
    // dialogs and ads stays out of the tracker.
    if (_playing && !Settings::isPaused) {
        _playTracker->ProcessUpdate(Time::Delta());
    }
}

void LevelScene::OnApplicationPause(bool paused) {
    // The ad is asked for on the return to the app, not on leaving it.
    if (!paused) {
        AdsManagerExtensions::ShowAppOpenAd(*_adsManager, AdPlacementId::AppOpenLevel);
    }
}

void LevelScene::OnDestroyed() {
    _bannerAdTracker->Dispose();
    // The play tracker is created on the first frame, so a scene destroyed before that has none.
    // The banner tracker exists since `OnCreated`.
    if (_playTracker) {
        _playTracker->Dispose();
    }
    // Undoes the `PushCanvas` of `OnCreated`.
    _canvasManager->PopCanvas();
    _handle.Dispose();
    _adsManager->SetAdVisible(AdFormat::Collapsible, false);
}

int LevelScene::LevelPlaying() const {
    return _userTempData->LevelPlaying();
}

std::shared_ptr<ILevel> LevelScene::StoryLevel(int level) const {
    const auto story = _levelManager->GetMode(LevelModeId::Story);
    // Levels past the story's last one are mapped by `GetIndex` to the level that stands in for
    // them. With a `MaxLevel` of 50, level 50 is used as it is and level 51 goes through the
    // mapping.
    return story->GetLevel(level > story->MaxLevel() ? gameConfigs->GetIndex(level) : level);
}

void LevelScene::UpdateBackground() {
    const auto& sprite = gameConfigs->GetBackground(LevelPlaying());
    background->SetSprite(sprite);
    background->SetMode(gameConfigs->GetTypeBackground(LevelPlaying()));
    // A level without a background picture hides the image object altogether.
    background->Owner().SetActive(sprite != nullptr);
}

void LevelScene::TrackLevel() {
    _playTracker = _analyticsManager->CreatePlayTracker(StoryLevel(LevelPlaying()));
    _playTracker->Start();
    // Set after the tracker exists, because code that finds `_playing` true goes on to dereference
    // `_playTracker`.
    _playing = true;
}

void LevelScene::PlayBackgroundAudio(Audio id) {
    // Levels without music of their own alternate between two tracks: level 4 gets `BgMusic1`,
    // level 5 gets `BgMusic2`.
    const Audio byDefault = LevelPlaying() % 2 == 0 ? Audio::BgMusic1 : Audio::BgMusic2;
    AudioManagerExtensions::PlayMusic(*_audioManager, id == Audio::NotSet ? byDefault : id);
}

void LevelScene::UpdateTimeLevel(float delta) {
    // Once the level has asked to wait for its win, the clock neither falls nor runs out.
    if (_waitForLevelComplete) {
        return;
    }
    _levelTimeCountdown -= delta;
    ShowTimeLeft();
    // The exchange is reached only at or below the limit, so the flag is set on the first such
    // step and later steps stay silent. A step from 7.01 to 6.99 plays the sound; the next one
    // does not. A revival by time clears the flag.
    if (_levelTimeCountdown <= LastSeconds && !std::exchange(_timeOverCountDown, true)) {
        AudioManagerExtensions::PlaySound(*_audioManager, Audio::TickTack);
    }
    if (_levelTimeCountdown <= 0) {
        AudioManagerExtensions::PlaySound(*_audioManager, Audio::TimeOver);
        // The check must precede the offer: if it completes the level at once,
        // `_isLevelCompleting` is set and `TryPause` turns the dialog down.
        _levelView->AutoCheck();  // A level that is finished at the last moment wins.
        ShowOutOfTimeDialog(0);
    }
}

void LevelScene::ShowTimeLeft() {
    // Fractions are dropped and an overshoot below zero reads as zero: 75.9 shows "01:15" and -1.5
    // shows "00:00".
    const int seconds = std::max(Math::TruncateToInt(_levelTimeCountdown), 0);
    _textTimeCounter->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void LevelScene::LevelCompleted(float delay) {
    // `RecordCompletion` sets this flag, also for a skipped level, so a win reported after a skip
    // is ignored.
    if (!_isLevelCompleting) {
        RecordCompletion();
        CallLater(delay, [this] { ShowPopupComplete(); });
    }
}

// Ends the attempt for good, for a win as well as a skip. It reads `LevelPlaying`, so it must run
// before the level number is moved on. The pause flag stays set until the next level screen clears
// it.
void LevelScene::RecordCompletion() {
    Settings::isPaused = true;
    _isLevelCompleting = true;
    _playing = false;
    PlayTrackerExtensions::Complete(*_playTracker);
    StoryLevel(LevelPlaying())->Complete(0, 0);
    lockMouse->SetActive(true);
    ToggleUiVisibility();
}

Task<> LevelScene::ShowPopupComplete() {
    co_await ShowInterstitial(AdPlacementId::IntersLevelComplete);
    // The scene may be gone by the time the ad ends, and the steps below use its members.
    if (IsDestroyed()) {
        co_return;
    }
    co_await ShowCompleteRewardDialog();
    // Levels up to and including `BuildingLevel` lead straight to the building scene; later ones
    // end with the completed dialog.
    if (LevelPlaying() > AppConfig::BuildingLevel) {
        co_await DialogManagerExtensions::CreateDialog<App::Dialog::CompletedDialog>(*_dialogManager).Show();
    } else {
        co_await GoBuildingScene();
    }
}

Task<> LevelScene::ShowCompleteRewardDialog() {
    const auto rewards = StoryLevel(LevelPlaying())->Config()->Rewards();
    // Rewards go by position, coins first and hammers second. A missing entry counts as 0, so a
    // level with one reward of 20 gives 20 coins and no hammers.
    const auto amount = [&rewards](std::size_t index) { return index < rewards.size() ? rewards[index].Amount() : 0; };
    auto& dialog = DialogManagerExtensions::CreateDialog<CompleteRewardDialog>(*_dialogManager);
    dialog.SetRewardedCoin(amount(0));
    dialog.SetRewardedHammer(amount(1));
    dialog.Show();
    return DialogExtensions::Wait(dialog);
}

Task<> LevelScene::GoBuildingScene() {
    return Navigation::ToBuilding(gameConfigs->GetNextLevel(LevelPlaying()));
}

void LevelScene::ToggleUiVisibility() {
    for (const Ref<SceneObject>& element : uiElements) {
        element->SetActive(false);
    }
}

void LevelScene::GoToDeltaLevel(int delta) {
    // The sum is formed in double, since adding a huge delta to an int could overflow.
    const int level = Math::TruncateToInt(static_cast<double>(LevelPlaying()) + delta);
    // The range is tested first, so a rejected jump does not begin a navigation: level 3 with a
    // delta of -5 gives -2 and nothing happens.
    if (level >= 0 && Navigation::TryBegin()) {
        _userTempData->SetLevelPlaying(level);
        StoryLevel(level)->Complete(0, 0);
        Navigation::ToLevel();
    }
}

void LevelScene::UnlockAllLevel() {
    // Numbers start at 0, so the last level completed is `Count() - 1`.
    for (int level = 0; level < gameConfigs->Count(); ++level) {
        StoryLevel(level)->Complete(0, 0);
    }
}
