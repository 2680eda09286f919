/*
 * Keeps two numbers: the item's real balance, which changes at once, and the shown one, which may
 * take time to catch up. Balance events and redraws go through SetBalance, and whatever reaches
 * the text goes through Display, which also records the shown number. That record is where the
 * next count starts and what a new format is applied to.
 */
#include "Runtime/Manager/ItemView/StoreItemBalanceView.h"

#include <utility>

#include "Engine/Tween/Tweens.h"
#include "Runtime/Manager/ItemView/NumberFormat.h"

using namespace Engine;

namespace Zorvane {

void StoreItemBalanceView::ConfigLegacy::Describe(TypeBuilder<ConfigLegacy>& type) {
    type.Base<LegacyIcon>().Field("balanceFormat", &ConfigLegacy::balanceFormat);
}

void StoreItemBalanceView::Describe(TypeBuilder<StoreItemBalanceView>& type) {
    type.Base<AbstractItemView>()
        .Field("_configs", &StoreItemBalanceView::_configs)
        .Field("_selectButton", &StoreItemBalanceView::_selectButton)
        .Field("_isAutoSyncBalance", &StoreItemBalanceView::_isAutoSyncBalance)
        .Field("_animationDuration", &StoreItemBalanceView::_animationDuration)
        .Field("_icon", &StoreItemBalanceView::_icon)
        .Field("_balanceText", &StoreItemBalanceView::_balanceText);
}

void StoreItemBalanceView::SetBalance(int balance, bool animating) {
    _balance = balance;
    // Stops a running count before the new value is shown; otherwise its next step would overwrite
    // it.
    _tween.Kill();
    const auto target = static_cast<float>(balance);
    if (animating && _animationDuration > 0) {
        // Starts from the shown number, not the old balance: a count from 100 to 200 that is
        // interrupted at 150 by a balance of 300 goes on from 150 to 300.
        _tween = Tweens::Counter(*this, _displayBalance, target, _animationDuration,
                                 [this](float shown) { Display(shown); });
    } else {
        Display(target);
    }
}

void StoreItemBalanceView::SetFormat(std::string format) {
    _format = std::move(format);
    Display(_displayBalance);
}

void StoreItemBalanceView::Initialize() {
    Bind(_selectButton, &IStoreItemBalanceViewObserver::OnSelected);
}

void StoreItemBalanceView::UpdateModel(IStoreItem& model, IObserverHandle& handle) {
    const auto follow = [this](int balance, int /*delta*/) {
        // Read when the event arrives, so switching the flag takes effect without registering
        // again.
        if (_isAutoSyncBalance) {
            SetBalance(balance, true);
        }
    };
    handle.AddObserver(model, {.OnBalanceChanged = follow});
}

void StoreItemBalanceView::Redraw(IStoreItem& model) {
    if (_icon) {
        ShowIcon(*_icon, _configs);
        // Looks for a legacy entry when no Config is set. The format is stored before SetBalance
        // below, whose Display reads it.
        const ConfigLegacy* entry = Config() ? nullptr : FindItemEntry(_configs, model.Id());
        _legacyFormat = entry ? entry->balanceFormat : "";
    }
    if (_isAutoSyncBalance) {
        // Drawn without counting, so a redraw jumps straight to the model's balance.
        SetBalance(model.Balance(), false);
    }
}

void StoreItemBalanceView::Display(float balance) {
    _displayBalance = balance;
    // A format set through SetFormat wins over the legacy one. With neither, "{0:0}" shows whole
    // numbers, so 12.6 in the middle of a count reads "13".
    const std::string& format = _format.empty() ? _legacyFormat : _format;
    _balanceText->SetText(FormatNumber(format.empty() ? "{0:0}" : format, balance));
}

}  // namespace Zorvane
