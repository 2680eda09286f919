// The level screen's hint, pause, skip, extra time and revivals.

#include "Assets/Scripts/Level/Core/GameConfigs.h"
#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Level/Core/UserTempData.h"
#include "Assets/Scripts/Level/Screen/LevelDialogs.h"
#include "Assets/Scripts/Level/Screen/LevelScene.h"
#include "Assets/Scripts/Level/Status/PlayerController.h"
#include "Assets/Scripts/UI/Navigation.h"
#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Manager/Ads/AdsManagerExtensions.h"
#include "Runtime/Manager/Analytics/Trackers/PlayTrackerExtensions.h"
#include "Runtime/Manager/Dialog/DialogExtensions.h"
#include "Runtime/Manager/Dialog/IDialogManager.h"
#include "Runtime/Manager/Scene/ISceneManager.h"

using namespace Engine;
using namespace Zorvane;
using DialogManagerExtensions::CreateDialog;
using Pindle::Utils::PlaySound;

namespace {

// Shows the dialog and hands back a task for its result, without awaiting the task of `Show`
// itself.
Task<DialogResult> Ask(IDialog<DialogResult>& dialog) {
    dialog.Show();
    return DialogExtensions::GetResult(dialog);
}

}  // namespace

// Claims the pause flag for one flow. It returns false if the level is ending or another flow
// holds the flag; on true the caller must see that the flag is cleared or the scene is left. The
// completion test comes first, so a refusal on that ground leaves the flag untouched.
bool LevelScene::TryPause() {
    return !_isLevelCompleting && !std::exchange(Settings::isPaused, true);
}

// The placement is taken by value because it has to live in the coroutine across the wait. False
// means that the ad was not completed or the scene is gone, so a caller that gets true may go on
// using its members.
Task<bool> LevelScene::WatchRewardedAd(std::string placement) {
    const AdShowResult answer = co_await AdsManagerExtensions::ShowRewardedAd(*_adsManager, std::move(placement));
    co_return answer.IsCompleted() && !IsDestroyed();
}

Task<> LevelScene::ShowInterstitial(std::string placement) {
    // Early levels get an already finished task instead of an ad, so callers can await either case
    // alike.
    if (LevelPlaying() < AppConfig::InterstitialLevel) {
        return {};
    }
    return AdsManagerExtensions::ShowInterstitialAd(*_adsManager, std::move(placement));
}

void LevelScene::RegisterHintButton(std::function<void()> action) {
    // The flag outlives this call, so `OnFirstFrame` keeps the button visible when the level
    // registers early.
    _hintRegisteredEvent = true;
    _levelHint = std::move(action);
    _hintButton->Owner().SetActive(true);
}

void LevelScene::OnButtonHintPressed() {
    if (!TryPause()) {
        return;
    }
    // A level with its own hint action gets no click sound from here.
    if (!_hintRegisteredEvent) {
        PlaySound(Audio::Click);
    }
    ShowHintDialog();
}

Task<bool> LevelScene::WatchRewardHint() {
    // The ad is asked for until one is completed. After that `_hintActive` short-circuits the
    // test, and further hints in this scene are free.
    if (!_hintActive && co_await WatchRewardedAd(AdPlacementId::RewardHint)) {
        _hintActive = true;
        _iconAdHint->SetActive(false);
    }
    co_return _hintActive;
}

Task<> LevelScene::ShowHintDialog() {
    const auto picture = gameConfigs->GetHintSprite(LevelPlaying());
    // Stops the tracker's time for the length of the hint; it is set again together with the
    // release of the pause.
    _playing = false;
    // The order spares the player an ad when there is neither an action nor a picture to show. A
    // registered action takes precedence over the picture.
    if ((_hintRegisteredEvent || picture) && co_await WatchRewardHint()) {
        if (!_hintRegisteredEvent) {
            auto& dialog = CreateDialog<HintDialog>(*_dialogManager);
            dialog.Init(picture);
            co_await Ask(dialog);
        } else if (_levelHint) {
            Log::Guard(_levelHint);
        }
    }
    _playing = true;
    Settings::isPaused = false;
}

void LevelScene::OnButtonPausePressed() {
    if (TryPause()) {
        PlaySound(Audio::Click);
        ShowPauseDialog();
    }
}

Task<> LevelScene::ShowPauseDialog() {
    switch (co_await Ask(CreateDialog<PauseDialog>(*_dialogManager))) {
        case DialogResult::Close:
            Settings::isPaused = false;
            break;
        // The pause stays held on the way to the menu, so no other flow can start during the ad.
        case DialogResult::Back:
            co_await GotoMenu();
            break;
        case DialogResult::Ads:
            // `OnSkipLevel` does not claim the pause itself: this dialog already holds it, as does
            // the skip button's handler.
            co_await OnSkipLevel();
            break;
        default:
            throw std::out_of_range("The pause dialog has no such result");
    }
}

Task<> LevelScene::GotoMenu() {
    // The exchange reports the quit at most once and stops the play time before the ad.
    if (std::exchange(_playing, false)) {
        PlayTrackerExtensions::Quit(*_playTracker);
    }
    co_await ShowInterstitial(AdPlacementId::IntersBackMenu);
    co_await Navigation::ToMenu();
}

Task<> LevelScene::LeaveUnloadedLevel() {
    // As when any other scene cannot be loaded, nothing is counted: the clock stops and the player is told.
    _waitForLevelComplete = true;
    co_await DialogManagerExtensions::ShowInfoDialog(*_dialogManager, NotLoadedNotice);
    // The play may have been counted as started after this began, in the same first frame.
    if (std::exchange(_playing, false)) {
        PlayTrackerExtensions::Quit(*_playTracker);
    }
    // Another navigation may have begun while the notice was up; in that case this one gives way.
    if (Navigation::TryBegin()) {
        co_await Navigation::ToMenu();
    }
}

void LevelScene::OnButtonSkipPressed() {
    if (TryPause()) {
        PlaySound(Audio::Click);
        OnSkipLevel();
    }
}

Task<> LevelScene::OnSkipLevel() {
    if (!co_await WatchRewardedAd(AdPlacementId::RewardSkip)) {
        // Without a completed ad the level simply goes on.
        Settings::isPaused = false;
    } else if (!_isLevelCompleting) {
        // The order matters: the completion must be booked on the current level before
        // `SetLevelPlaying` replaces its number.
        RecordCompletion();
        _userTempData->SetLevelPlaying(gameConfigs->GetNextLevel(LevelPlaying()));
        co_await SceneManagerExtensions::LoadScene<LevelScene>(*_sceneManager, "LevelScene");
    }
}

void LevelScene::AddTimeButtonPressed() {
    if (TryPause()) {
        PlaySound(Audio::Click);
        AddTime();
    }
}

Task<> LevelScene::AddTime() {
    if (co_await WatchRewardedAd(AdPlacementId::RewardAddTime)) {
        _levelTimeCountdown += Settings::TimeAdd;
    }
    // Released whether or not the ad was completed, otherwise the level would stay frozen.
    Settings::isPaused = false;
}

Task<> LevelScene::ShowOutOfTimeDialog(float delayTime) {
    return OfferRevival(&TypeOf<OutOfTimeDialog>(), delayTime, [this] {
        // The bonus replaces the expired countdown instead of being added to it, so an overshoot
        // below zero costs nothing. Clearing the flag lets the last seconds tick again.
        _levelTimeCountdown = Settings::TimeBonusAdsOutOfTimeDialog;
        _timeOverCountDown = false;
    });
}

Task<> LevelScene::ShowOutOfHeartDialog(float delayTime) {
    return OfferRevival(&TypeOf<OutOfHeartDialog>(), delayTime,
                        [] { ServiceLocator::Instance().Resolve<PlayerController>().Revive(); });
}

// The shared path of both revivals. The pause is claimed before the delay, so repeated reports of
// the same failure are turned away here and no second dialog opens. `revive` is held by value, as
// it is called long after the caller has returned.
Task<> LevelScene::OfferRevival(const Type* dialogType, float delayTime, std::function<void()> revive) {
    if (!TryPause()) {
        co_return;
    }
    co_await Wait(delayTime);
    PlayTrackerExtensions::Die(*_playTracker);
    // The type passed in must derive from `ReviveDialog`; the reference cast throws
    // `std::bad_cast` otherwise.
    if (co_await Ask(dynamic_cast<ReviveDialog&>(CreateDialog(*_dialogManager, *dialogType))) == DialogResult::Ads) {
        // The state is restored while the pause still holds, so play resumes with the new time or
        // hearts in place.
        revive();
        PlayTrackerExtensions::Revive(*_playTracker);
        Settings::isPaused = false;
    } else {
        // The pause is not released here, as the level is about to be loaded anew.
        co_await ShowLevelFailDialog();
    }
}

Task<> LevelScene::ShowLevelFailDialog() {
    PlayTrackerExtensions::Fail(*_playTracker);
    return Navigation::ToLevel();
}
