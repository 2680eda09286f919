/*
 * Shows the coins and hammers won and pays them out while icons fly to the balances. Both buttons
 * take the same lock, start one flight per item and hide the dialog when the flights are over; the
 * ad button first needs a completed ad, then doubles the amounts. What is claimed but not yet
 * landed stands in `_unpaid` and in a saved copy of it. `Pay` moves amounts from there to the
 * store, `OnDestroyed` settles the rest, and `PayWhatWasInTheAir` settles the saved copy at the
 * next start.
 */
#include "Assets/Scripts/UI/Dialog/CompleteRewardDialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "Assets/Scripts/Level/Core/Constants.h"
#include "Assets/Scripts/UI/ButtonFeedback.h"
#include "Assets/Scripts/UI/Elements/AnimationBuilder.h"
#include "Assets/Scripts/UI/Elements/ItemViews.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Text.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Manager/Ads/AdsManagerExtensions.h"
#include "Runtime/Manager/Analytics/AnalyticsManagerExtensions.h"
#include "Runtime/Manager/Data/IDataManager.h"
#include "Runtime/Manager/Item/ItemIconConfig.h"
#include "Runtime/Manager/Log/ILogManager.h"
#include "Runtime/Manager/Store/IStoreManager.h"

using namespace Engine;
using namespace Zorvane;

namespace {

// Shared by `SaveUnpaid`, which writes the record, and `PayWhatWasInTheAir`, which reads it.
// Changing it would strand amounts that are already saved.
constexpr char UnpaidKey[] = "complete_reward_unpaid";

// An amount of 0 still sets the text to "+0", but hides the layers.
void ShowAmount(int amount, Text& text, const std::vector<Ref<SceneObject>>& layers) {
    text.SetText(fmt::format("+{0}", amount));
    for (const Ref<SceneObject>& layer : layers) {
        layer->SetActive(amount > 0);
    }
}

int Multiplied(int amount) {
    return Math::TruncateToInt(static_cast<double>(amount) * CompleteRewardDialog::Multiplier);
}

}  // namespace

// The quoted names tie saved scene data and button actions to these members, so renaming one here
// breaks that tie.
void CompleteRewardDialog::Describe(TypeBuilder<CompleteRewardDialog>& type) {
    using Self = CompleteRewardDialog;
    type.Base<Dialog<DialogResult>>()
        .Field("_iconConfig", &Self::_iconConfig)
        .Field("_dialogLayer", &Self::_dialogLayer)
        .Field("_coinFlySrc", &Self::_coinFlySrc)
        .Field("_screwFlySrc", &Self::_screwFlySrc)
        .Field("_adsButton", &Self::_adsButton)
        .Field("_haloEffects", &Self::_haloEffects)
        .Field("_coinFlyDst", &Self::_coinFlyDst)
        .Field("_hammerFlyDst", &Self::_hammerFlyDst)
        .Field("_coinViewEffect", &Self::_coinViewEffect)
        .Field("_hammerViewEffect", &Self::_hammerViewEffect)
        .Field("_coinText", &Self::_coinText)
        .Field("_hammerText", &Self::_hammerText)
        .Field("_adsText", &Self::_adsText)
        .Field("_coinLayers", &Self::_coinLayers)
        .Field("_hammerLayers", &Self::_hammerLayers)
        .Inject(&Self::_adsManager)
        .Inject(&Self::_analyticsManager)
        .Inject(&Self::_dataManager)
        .Inject(&Self::_logManager)
        .Inject(&Self::_storeManager)
        .Action("OnClaimRewardPressed", &Self::OnClaimRewardPressed)
        .Action("OnAdsButtonPressed", &Self::OnAdsButtonPressed);
}

void CompleteRewardDialog::OnCreated() {
    // Fills the injected managers, which the button handlers and `Pay` rely on.
    ServiceLocator::Instance().ResolveInjection(*this);
    // A full turn every two seconds at constant speed ends where it began, so the endless loop
    // shows no jerk.
    for (const Ref<SceneObject>& halo : _haloEffects) {
        Tweens::LocalRotate(*halo, {0, 0, 360}, 2, RotateMode::Beyond360)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::Forever);
    }
    Sequence(*this)
        .Append(Tweens::Scale(*_adsButton, 1.1f, 1))
        .Append(Tweens::Scale(*_adsButton, 1.0f, 1))
        .SetLoops(Tween::Forever);
    SetShowTransitionFactory(
        [this] { return Tweens::Scale(*_dialogLayer, 1.0f, 0.15f).SetEase(Ease::OutBack).AsTask(); });
    // Shrinks the layer before it is shown, so that the transition above has something to grow
    // from.
    AddObserver({.OnWillShow = [this] { _dialogLayer->SetLocalScale(Vector3(0.01f)); }});
    // Built from `Multiplier`, so the label promises what `Multiplied` pays.
    _adsText->SetText(fmt::format("GET <color=#FFED00>X{0}</color>", Multiplier));
}

void CompleteRewardDialog::OnDestroyed() {
    for (const auto& [itemId, amount] : _unpaid) {
        // Items whose icons have all landed stay in the map with 0 and are skipped.
        if (amount != 0) {
            Pay(itemId, amount);
        }
    }
}

void CompleteRewardDialog::Pay(const std::string& itemId, int amount) {
    // `at` throws for an item that was never claimed, where `[]` would quietly start a negative
    // entry.
    _unpaid.at(itemId) -= amount;
    _storeManager->AddBalance(itemId, amount);
    SaveUnpaid();
}

void CompleteRewardDialog::SaveUnpaid() {
    // Works on a copy, because the flights still use the entries of `_unpaid`. Settled items are
    // left out, so a finished claim saves an empty map.
    auto unpaid = _unpaid;
    std::erase_if(unpaid, [](const auto& entry) { return entry.second == 0; });
    _dataManager->Set(UnpaidKey, unpaid);
}

void CompleteRewardDialog::PayWhatWasInTheAir(IDataManager& data, IStoreManager& store) {
    // Without a saved record the result is the empty map. The check turns down a record with a
    // negative amount, which would otherwise take items away from the player.
    const auto unpaid = data.Load(
        UnpaidKey, std::map<std::string, int>(),
        [](const auto& amounts) {
            return std::ranges::none_of(amounts, [](const auto& entry) { return entry.second < 0; });
        },
        "an amount is negative");
    if (unpaid.empty()) {
        return;
    }
    for (const auto& [itemId, amount] : unpaid) {
        store.AddBalance(itemId, amount);
    }
    // Emptied after paying; otherwise the next start would pay the same amounts again.
    data.Set(UnpaidKey, std::map<std::string, int>());
}

void CompleteRewardDialog::SetRewardedCoin(int amount) {
    _rewardCoin = amount;
    ShowAmount(amount, *_coinText, _coinLayers);
}

void CompleteRewardDialog::SetRewardedHammer(int amount) {
    _rewardHammer = amount;
    ShowAmount(amount, *_hammerText, _hammerLayers);
}

Task<> CompleteRewardDialog::OnClaimRewardPressed() {
    // Fails while the dialog is inactive or another claim or ad is under way, so a second tap
    // cannot pay twice.
    if (!TryLock()) {
        return {};
    }
    _logManager->Log();
    AnalyticsManagerExtensions::TrackClick(*_analyticsManager, "claim");
    PlayButtonFeedback();
    return HideAfter(
        {AnimationItemEffect(_rewardHammer, StoreItemId::Hammer), AnimationItemEffect(_rewardCoin, StoreItemId::Coin)},
        DialogResult::Close);
}

Task<> CompleteRewardDialog::OnAdsButtonPressed() {
    if (!TryLock()) {
        co_return;
    }
    _logManager->Log();
    AnalyticsManagerExtensions::TrackClick(*_analyticsManager, "ads");
    PlayButtonFeedback();
    const AdShowResult answer =
        co_await AdsManagerExtensions::ShowRewardedAd(*_adsManager, AdPlacementId::RewardLevelComplete);
    // After an ad that was not completed, the lock is released so that the player can try again or
    // claim the plain reward. The dialog may also have been destroyed during the ad, and then no
    // flight may start.
    if (!answer.IsCompleted() || IsDestroyed()) {
        _isLocked = false;
        co_return;
    }
    StoreManagerExtensions::Purchase(*_storeManager, StoreItemId::AdLevelComplete);
    co_await HideAfter({AnimationItemEffect(Multiplied(_rewardCoin), StoreItemId::Coin),
                        AnimationItemEffect(Multiplied(_rewardHammer), StoreItemId::Hammer)},
                       DialogResult::Ads);
}

Task<> CompleteRewardDialog::HideAfter(std::vector<Task<>> flights, DialogResult result) {
    // Waits for both flights, so hiding does not cut off icons still on their way. The extra half
    // second leaves the final balances in view.
    co_await WhenAll(std::move(flights));
    co_await Wait(0.5f);
    _isLocked = false;
    co_await Hide(result);
}

// `itemId` is taken by value, so that the coroutine owns the string across its suspensions.
Task<> CompleteRewardDialog::AnimationItemEffect(int amount, std::string itemId) {
    constexpr int IconCount = 10;
    if (amount == 0) {
        co_return;
    }
    const bool isCoin = itemId == StoreItemId::Coin;
    // The whole amount is recorded and saved before the first icon flies, so that from here on an
    // interrupted flight can still be settled.
    _unpaid[itemId] = amount;
    SaveUnpaid();
    int iconsLeft = IconCount;
    const auto land = [&] {
        // Once the dialog is destroyed, `OnDestroyed` has paid the rest, so late icons must not
        // pay again.
        if (!IsDestroyed()) {
            // Dividing what is left by the icons left loses nothing to rounding. With 25, the
            // first five icons pay 2 each and the last five 3; with 3, seven icons pay 0 and the
            // last three 1 each.
            Pay(itemId, _unpaid[itemId] / iconsLeft--);
            _coinViewEffect->PlayAnimation();
            _hammerViewEffect->PlayAnimation();
        }
    };
    // Awaited here because `land` refers to locals of this coroutine, which must live until the
    // last icon has landed.
    co_await App::AnimationBuilder()
        .SetAmount(IconCount)
        .SetJumpHeight(35)
        .SetRandomStartDelay(0.5f)
        .SetRandomStartOffset(40)
        .Animate(_iconConfig->FindIcon(itemId), 80, 1, (isCoin ? _coinFlySrc : _screwFlySrc)->Position(),
                 (isCoin ? _coinFlyDst : _hammerFlyDst)->Position(), land);
}
