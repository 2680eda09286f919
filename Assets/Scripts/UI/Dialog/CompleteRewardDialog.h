#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Manager/Dialog/Dialog.h"

class AnimationTargetView;
class ItemViewEffect;

namespace Engine {
class Text;
}

namespace Zorvane {
class IAdsManager;
class IAnalyticsManager;
class IDataManager;
class ILogManager;
class IStoreManager;
class ScriptableItemIconConfig;
}  // namespace Zorvane

/// Pays a won level's coins and hammers, as they are (result `Close`) or doubled for a rewarded ad (`Ads`).
class CompleteRewardDialog final : public Zorvane::Dialog<Zorvane::DialogResult> {
public:
    static constexpr int Multiplier = 2;

    static void Describe(Engine::TypeBuilder<CompleteRewardDialog>& type);

    /// Pays what a claim left in the air when the game was killed, so that a reward is never half paid.
    static void PayWhatWasInTheAir(Zorvane::IDataManager& data, Zorvane::IStoreManager& store);

    void SetRewardedCoin(int amount);
    void SetRewardedHammer(int amount);

    Engine::Task<> OnClaimRewardPressed();
    Engine::Task<> OnAdsButtonPressed();

private:
    using Objects = std::vector<Engine::Ref<Engine::SceneObject>>;

    void OnCreated() override;
    /// Pays what is still in the air, so that quitting the game or leaving the scene loses nothing.
    void OnDestroyed() override;
    void Pay(const std::string& itemId, int amount);
    /// Saved with the balances in the same frame, so that what has landed and what is in the air add up.
    void SaveUnpaid();
    bool TryLock() { return IsActive() && !std::exchange(_isLocked, true); }
    Engine::Task<> HideAfter(std::vector<Engine::Task<>> flights, Zorvane::DialogResult result);

    /// Flies ten icons to the item's balance, and pays a tenth of the amount as each one lands.
    Engine::Task<> AnimationItemEffect(int amount, std::string itemId);

    std::shared_ptr<Zorvane::ScriptableItemIconConfig> _iconConfig;
    Engine::Ref<Engine::SceneObject> _dialogLayer;
    Engine::Ref<Engine::SceneObject> _coinFlySrc;
    Engine::Ref<Engine::SceneObject> _screwFlySrc;  ///< Where the hammers start.
    Engine::Ref<Engine::SceneObject> _adsButton;
    Objects _haloEffects;
    Engine::Ref<AnimationTargetView> _coinFlyDst;
    Engine::Ref<AnimationTargetView> _hammerFlyDst;
    Engine::Ref<ItemViewEffect> _coinViewEffect;
    Engine::Ref<ItemViewEffect> _hammerViewEffect;
    Engine::Ref<Engine::Text> _coinText;
    Engine::Ref<Engine::Text> _hammerText;
    Engine::Ref<Engine::Text> _adsText;
    Objects _coinLayers;  ///< Shown only when there are coins to pay.
    Objects _hammerLayers;

    Engine::Ref<Zorvane::IAdsManager> _adsManager;
    Engine::Ref<Zorvane::IAnalyticsManager> _analyticsManager;
    Engine::Ref<Zorvane::IDataManager> _dataManager;
    Engine::Ref<Zorvane::ILogManager> _logManager;
    Engine::Ref<Zorvane::IStoreManager> _storeManager;

    bool _isLocked = false;              ///< A claim or an ad is under way.
    int _rewardCoin = 0;                 ///< Coins.
    int _rewardHammer = 0;               ///< Hammers.
    std::map<std::string, int> _unpaid;  ///< By item: what has been claimed and has not landed yet.
};
