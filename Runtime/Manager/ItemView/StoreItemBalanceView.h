#pragma once

#include <string>
#include <vector>

#include "Engine/Tween/Tween.h"
#include "Engine/UI/Text.h"
#include "Runtime/Manager/ItemView/AbstractItemView.h"
#include "Runtime/Manager/Store/IStoreItem.h"
#include "Runtime/Manager/Store/StoreItemConfig.h"

namespace Zorvane {

/// Shows a store item's icon and balance, and counts up or down when that changes.
///
///     "StoreItemBalanceView": {"_icon": "./Icon", "_balanceText": "./Amount", "_animationDuration": 0.3}
class StoreItemBalanceView final
    : public AbstractItemView<IStoreItem, IStoreItemBalanceViewObserver, IStoreItemBalanceView> {
public:
    struct ConfigLegacy : LegacyIcon<ScriptableStoreItemConfig> {
        static void Describe(Engine::TypeBuilder<ConfigLegacy>& type);

        std::string balanceFormat;
    };

    static void Describe(Engine::TypeBuilder<StoreItemBalanceView>& type);

    bool IsAutoSyncBalance() const override { return _isAutoSyncBalance; }
    void SetIsAutoSyncBalance(bool isAutoSync) override { _isAutoSyncBalance = isAutoSync; }
    float AnimationDuration() const override { return _animationDuration; }
    void SetAnimationDuration(float duration) override { _animationDuration = duration; }
    float DisplayBalance() const override { return _displayBalance; }
    int Balance() const override { return _balance; }
    void SetBalance(int balance, bool animating) override;
    void SetFormat(std::string format) override;

private:
    void Initialize() override;
    void UpdateModel(IStoreItem& model, IObserverHandle& handle) override;
    void Redraw(IStoreItem& model) override;
    void Display(float balance);

    std::vector<ConfigLegacy> _configs;
    Engine::Ref<Engine::Button> _selectButton;  ///< Optional.
    bool _isAutoSyncBalance = true;
    float _animationDuration = 0;      ///< Seconds that the shown number takes to count to a new balance.
    Engine::Ref<Engine::Image> _icon;  ///< Optional.
    Engine::Ref<Engine::Text> _balanceText;

    std::string _legacyFormat;
    std::string _format;
    Engine::Tween _tween;
    float _displayBalance = 0;  ///< Of the item, as shown while it counts.
    int _balance = 0;           ///< Of the item.
};

}  // namespace Zorvane
