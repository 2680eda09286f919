/*
 * Implements the dialogs that show a hint picture or sell a second chance for a rewarded ad.
 * `ReviveDialog` holds the shared path: a button press shows the ad for the subclass's
 * `Placement`, and a completed ad hides the dialog with `DialogResult::Ads`. The subclasses add
 * the text of the reward; granting it is left to whoever awaits the result.
 */
#include "Assets/Scripts/Level/Screen/LevelDialogs.h"

#include <fmt/format.h>

#include "Assets/Scripts/Level/Core/Constants.h"
#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Level/Status/PlayerController.h"
#include "Assets/Scripts/UI/ButtonFeedback.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Manager/Ads/AdsManagerExtensions.h"

using namespace Engine;
using namespace Zorvane;

void HintDialog::Describe(TypeBuilder<HintDialog>& type) {
    type.Base<Dialog<DialogResult>>().Field("_imageHint", &HintDialog::_imageHint);
}

// Call this before the dialog is shown, as the level screen does; it takes over the caller's share
// of the sprite.
void HintDialog::Init(std::shared_ptr<Sprite> sprite) {
    _imageHint->SetSprite(std::move(sprite));
}

void ReviveDialog::Describe(TypeBuilder<ReviveDialog>& type) {
    type.Base<Dialog<DialogResult>>()
        .Inject(&ReviveDialog::_adsManager)
        .Action("AdButtonPressed", &ReviveDialog::AdButtonPressed);
}

void ReviveDialog::OnCreated() {
    ServiceLocator::Instance().ResolveInjection(*this);
}

Task<> ReviveDialog::AdButtonPressed() {
    // A press that arrives while the dialog is inactive must not start an ad.
    if (!IsActive()) {
        co_return;
    }
    PlayButtonFeedback(GetValueByStrengthVibration(Pindle::Utils::StrengthVibration::Low));
    // The dialog can be destroyed while the ad runs, so `IsDestroyed` is checked after the wait
    // and before `Hide` touches it.
    if ((co_await AdsManagerExtensions::ShowRewardedAd(*_adsManager, Placement())).IsCompleted() && !IsDestroyed()) {
        co_await Hide(DialogResult::Ads);
    }
}

void OutOfTimeDialog::Describe(TypeBuilder<OutOfTimeDialog>& type) {
    type.Base<ReviveDialog>().Field("_timeBonusText", &OutOfTimeDialog::_timeBonusText);
}

void OutOfTimeDialog::OnCreated() {
    // The base call resolves `_adsManager`, which `AdButtonPressed` dereferences; an override that
    // left it out would break the button.
    ReviveDialog::OnCreated();
    _timeBonusText->SetText(fmt::format("<color=yellow>+{0}s</color>", Settings::TimeBonusAdsOutOfTimeDialog));
}

const char* OutOfTimeDialog::Placement() const {
    return AdPlacementId::RewardTimeLevelFailing;
}

void OutOfHeartDialog::Describe(TypeBuilder<OutOfHeartDialog>& type) {
    type.Base<ReviveDialog>().Field("_heartRewardText", &OutOfHeartDialog::_heartRewardText);
}

void OutOfHeartDialog::OnCreated() {
    ReviveDialog::OnCreated();
    // The text is filled in when the dialog is about to show, from the same `MaxHp` that
    // `PlayerController::Revive` restores: a maximum of 3 reads "+3".
    AddObserver({.OnWillShow = [this] {
        const int hearts = ServiceLocator::Instance().Resolve<PlayerController>().StatusConfig().MaxHp();
        _heartRewardText->SetText(fmt::format("+{0}", hearts));
    }});
}

const char* OutOfHeartDialog::Placement() const {
    return AdPlacementId::RewardOutOfHeart;
}
