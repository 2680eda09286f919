/*
 * Keeps the player's hearts for one level and drives the heart bar and the progress bar.
 * `OnCreated` resolves the services and builds the bars under the current canvas. Damage then runs
 * through `UpdateHealth`, which updates the bar and reports death to the level's observers, and
 * `Revive` restores the full count through the same method. A level configured with `NoHearts` has
 * no heart bar and cannot be lost by damage.
 */
#include "Assets/Scripts/Level/Status/PlayerController.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Level/Core/ObjectFactory.h"
#include "Assets/Scripts/Level/Status/HeartBarStatus.h"
#include "Assets/Scripts/Level/Status/ProcessBarStatus.h"
#include "Engine/UI/Canvas.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Manager/Canvas/ICanvasManager.h"
#include "Runtime/Widgets/SafeAreaLayer.h"

using namespace Engine;

void PlayerStatusConfig::Describe(TypeBuilder<PlayerStatusConfig>& type) {
    type.Base<Asset>().Field("_maxHp", &PlayerStatusConfig::_maxHp).Validate(&PlayerStatusConfig::Validate);
}

void PlayerStatusConfig::Validate() const {
    // `NoHearts` is the one value exempt from the minimum of 1.
    if (_maxHp != NoHearts && _maxHp < 1) {
        throw std::invalid_argument(
            fmt::format("_maxHp must be {} (no hearts) or at least 1, not {}", NoHearts, _maxHp));
    }
}

// Adds both sides separately, so parts with larger totals weigh more: {1, 4} and {2, 8} give {3,
// 12}. An empty list gives {0, 0}.
IPlayerController::Progress IPlayerController::Progress::Sum(const std::vector<Progress>& parts) {
    Progress sum{0, 0};
    for (const Progress& part : parts) {
        sum.process += part.process;
        sum.totalProcess += part.totalProcess;
    }
    return sum;
}

void PlayerController::Describe(TypeBuilder<PlayerController>& type) {
    type.Base<Component, IPlayerController, IStatus>()
        .Field("_playerStatusConfig", &PlayerController::_playerStatusConfig)
        .Inject(&PlayerController::_levelView)
        .Inject(&PlayerController::_canvasManager)
        .Inject(&PlayerController::_objectFactory);
}

void PlayerController::OnCreated() {
    Zorvane::ServiceLocator::Instance().ResolveInjection(*this);
    _currentHp = StatusConfig().MaxHp();
    // `_heartBar` stays empty without hearts, and the other methods test it for that reason.
    if (_currentHp != PlayerStatusConfig::NoHearts) {
        _heartBar = CreateBar(HpBarObjectKey).RequireComponent<IHeartBarStatus>();
        _heartBar->SetHeart(_currentHp);
    }
    _processBarStatus = CreateBar(ProcessBarObjectKey).RequireComponent<IProcessBarStatus>();
}

SceneObject& PlayerController::CreateBar(std::string_view key) const {
    // The bar is placed under the canvas's safe area layer, so the current canvas must contain
    // one.
    const Ref safeArea = _canvasManager->CurrentCanvas().Owner().GetComponentInChildren<Zorvane::SafeAreaLayer>();
    return Instantiate(*_objectFactory->Get(key), &safeArea->Owner());
}

const PlayerStatusConfig& PlayerController::StatusConfig() const {
    return *Ref<PlayerStatusConfig>(_playerStatusConfig);
}

void PlayerController::UpdateHealth(int damage) {
    // Subtracting in double avoids an int overflow on extreme damage.
    _currentHp = Math::TruncateToInt(static_cast<double>(_currentHp) - damage);
    if (!_heartBar) {
        return;
    }
    // The stored count may fall below zero while the bar stops at 0: 1 heart less 3 damage is kept
    // as -2 and shown as "x0".
    _heartBar->SetHeart(std::max(_currentHp, 0));
    _heartBar->PlayHeartEffect();
    // The warning depends on landing exactly on 1. From 3 hearts, 2 damage starts it, while 3
    // damage goes straight to the failure.
    if (_currentHp == 1) {
        _heartBar->PlayEffectWarmingHeart();
    } else if (_currentHp <= 0) {
        _levelView->LevelSceneObserver().Notify(&LevelSceneObserver::LevelFailing, LevelFailResult::PlayerDead);
    }
}

void PlayerController::Revive() {
    _currentHp = StatusConfig().MaxHp();
    // Zero damage refreshes the bar with the restored count.
    UpdateHealth(0);
    if (_heartBar) {
        // This has to come after the refresh, which would itself start the warning if the maximum
        // is 1.
        _heartBar->StopEffectWarmingHeart();
    }
}

void PlayerController::UpdateProcessBar(float amount) {
    _processBarStatus->SetAmount(amount);
}

void PlayerController::SetProcessBar(const std::vector<Progress>& parts) {
    const Progress sum = Progress::Sum(parts);
    // Guards the division below. An empty list also sums to 0 and is refused here.
    if (sum.totalProcess <= 0) {
        throw std::invalid_argument("The progress bar needs a total above 0");
    }
    UpdateProcessBar(sum.process / sum.totalProcess);
}

void PlayerController::RegisterTimeCounterProcessBar(float time, std::string caller) {
    _processBarStatus->RegisterTimeCounter(time, std::move(caller));
}

void PlayerController::HideProcessBar() {
    _processBarStatus->Deactivate();
}
