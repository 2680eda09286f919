/*
 * Holds the menu's pop-up dialogs, which share tracking and an animated close through
 * `MenuDialog`. `UnlockLevelDialog` trades a completed rewarded ad for a level: it completes the
 * level before it and then travels there. `SettingDialog` flips music, sound and vibration
 * directly in their managers and redraws its icons from them, so it keeps no state of its own.
 */
#include "Assets/Scripts/UI/Dialog/MenuDialogs.h"

#include <algorithm>

#include "Assets/Scripts/Level/Core/Constants.h"
#include "Assets/Scripts/Level/Core/UserTempData.h"
#include "Assets/Scripts/UI/ButtonFeedback.h"
#include "Assets/Scripts/UI/Navigation.h"
#include "Engine/UI/Animator.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Manager/Ads/AdsManagerExtensions.h"
#include "Runtime/Manager/Analytics/AnalyticsManagerExtensions.h"
#include "Runtime/Manager/Audio/IAudioManager.h"
#include "Runtime/Manager/Level/ILevelManager.h"
#include "Runtime/Manager/Vibration/IVibrationManager.h"

using namespace Engine;
using namespace Zorvane;

namespace App::Dialog {

// The derived dialogs name this class as their base, and so share its `content` field, analytics
// injection and close action.
void MenuDialog::Describe(TypeBuilder<MenuDialog>& type) {
    type.Base<Zorvane::Dialog<>>()
        .Field("content", &MenuDialog::content)
        .Inject(&MenuDialog::_analyticsManager)
        .Action("OnButtonClosePressed", &MenuDialog::OnButtonClosePressed);
}

// Uses the injected analytics manager, so a derived dialog must call `ResolveInjection` first.
void MenuDialog::Track(const std::string& screenName) {
    AnalyticsManagerExtensions::TrackDialog(*_analyticsManager, *this, screenName);
}

void MenuDialog::OnButtonClosePressed() {
    constexpr float CloseDuration = 0.15f;
    if (!IsClosing()) {
        content->Play("Close");
        PlayButtonFeedback();
        // Disabling waits 0.15 seconds, since doing it at once would cut off the closing
        // animation.
        CallLater(CloseDuration, [this] { Disable(); });
    }
}

void UnlockLevelDialog::Describe(TypeBuilder<UnlockLevelDialog>& type) {
    type.Base<MenuDialog>()
        .Inject(&UnlockLevelDialog::_adsManager)
        .Inject(&UnlockLevelDialog::_levelManager)
        .Inject(&UnlockLevelDialog::_userTempData)
        .Action("OnButtonAdPressed", &UnlockLevelDialog::OnButtonAdPressed);
}

void UnlockLevelDialog::OnCreated() {
    ServiceLocator::Instance().ResolveInjection(*this);
    Track("unlock_level_dialog");
}

Task<> UnlockLevelDialog::OnButtonAdPressed() {
    // `HasBegun` only looks and claims nothing. Navigation is claimed after the ad, so an ad that
    // is not completed leaves the other buttons usable.
    if (IsClosing() || Navigation::HasBegun()) {
        co_return;
    }
    PlayButtonFeedback();
    const AdShowResult answer =
        co_await AdsManagerExtensions::ShowRewardedAd(*_adsManager, AdPlacementId::RewardUnlockLevel);
    if (!answer.IsCompleted()) {
        co_return;
    }
    const auto story = _levelManager->GetMode(LevelModeId::Story);
    // Checked before the clamp below, whose upper bound would be -1 for a `MaxLevel` of 0;
    // `std::clamp` is undefined when the upper bound lies under the lower one.
    if (story->MaxLevel() < 1) {
        throw std::invalid_argument("Unlocking needs at least two story levels");
    }
    // Completes the level before the wanted one, with levels counted from 0. With a `MaxLevel` of
    // 9, level 5 completes level 4, level 0 is raised to level 0 itself, and level 12 is cut to
    // level 8.
    story->GetLevel(std::clamp(level - 1, 0, story->MaxLevel() - 1))->Complete(0, 0);
    // Something else may have begun to navigate during the ad. The unlock above then stands, but
    // this dialog does not travel.
    if (Navigation::TryBegin()) {
        _userTempData->SetLevelPlaying(level);
        co_await Navigation::ToLevel();
    }
}

void SettingDialog::Describe(TypeBuilder<SettingDialog>& type) {
    type.Base<MenuDialog>()
        .Field("musicOn", &SettingDialog::musicOn)
        .Field("musicOff", &SettingDialog::musicOff)
        .Field("soundOn", &SettingDialog::soundOn)
        .Field("soundOff", &SettingDialog::soundOff)
        .Field("vibrateOn", &SettingDialog::vibrateOn)
        .Field("vibrateOff", &SettingDialog::vibrateOff)
        .Inject(&SettingDialog::_audioManager)
        .Inject(&SettingDialog::_vibrationManager)
        .Action("OnButtonMusicPressed", &SettingDialog::OnButtonMusicPressed)
        .Action("OnButtonSoundPressed", &SettingDialog::OnButtonSoundPressed)
        .Action("OnButtonVibratePressed", &SettingDialog::OnButtonVibratePressed);
}

void SettingDialog::OnCreated() {
    ServiceLocator::Instance().ResolveInjection(*this);
    Track("settings_dialog");
    // Needs the injected managers, and sets the icons to the stored settings before the first
    // switch.
    UpdateUI();
}

// Each switch reads the current value from its manager and writes back the opposite, then leaves
// feedback and redrawing to `AfterSwitch`.
void SettingDialog::OnButtonMusicPressed() {
    _audioManager->SetMusicEnabled(!_audioManager->IsMusicEnabled());
    AfterSwitch();
}

void SettingDialog::OnButtonSoundPressed() {
    _audioManager->SetSoundEnabled(!_audioManager->IsSoundEnabled());
    AfterSwitch();
}

void SettingDialog::OnButtonVibratePressed() {
    _vibrationManager->SetVibrationEnabled(!_vibrationManager->IsVibrationEnabled());
    AfterSwitch();
}

void SettingDialog::AfterSwitch() {
    PlayButtonFeedback();  // After the change, so that it already follows the new setting.
    UpdateUI();
}

void SettingDialog::UpdateUI() {
    // Shows exactly one object of each pair: with music enabled, `musicOn` is active and
    // `musicOff` is not.
    const auto show = [](bool enabled, SceneObject& on, SceneObject& off) {
        on.SetActive(enabled);
        off.SetActive(!enabled);
    };
    show(_audioManager->IsMusicEnabled(), *musicOn, *musicOff);
    show(_audioManager->IsSoundEnabled(), *soundOn, *soundOff);
    show(_vibrationManager->IsVibrationEnabled(), *vibrateOn, *vibrateOff);
}

}  // namespace App::Dialog
