/*
 * Runs the screen on which a building is built. While the build button is held, OnUpdate throws
 * hammers at a steady rate; the view reports what was filled to OnFilled, which counts those
 * hammers as pending, and FlushUsedHammer later moves them from the stored balance to the used
 * total. UpdateDisplay swaps the build button for the next one when the hammers run out or the
 * building is finished, and ShowBuildButton reverses that. LoadBuilding has to come first, as it
 * sets the level, the play tracker and the view.
 */
#include "Assets/Scripts/Building/BuildingContainer.h"

#include <algorithm>
#include <utility>

#include "Assets/Scripts/Building/AreaBuildingConfig.h"
#include "Assets/Scripts/Building/BuildingDataManager.h"
#include "Assets/Scripts/Building/BuildingManager.h"
#include "Assets/Scripts/Building/BuildingView.h"
#include "Assets/Scripts/Level/Core/Constants.h"
#include "Assets/Scripts/Services/Audio.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/Manager/Analytics/IAnalyticsManager.h"
#include "Runtime/Manager/Analytics/Trackers/PlayTrackerExtensions.h"
#include "Runtime/Manager/Audio/IAudioManager.h"
#include "Runtime/Manager/Level/ILevelManager.h"
#include "Runtime/Manager/Store/IStoreManager.h"
#include "Runtime/Manager/Vibration/IVibrationManager.h"

using namespace Engine;
using namespace Zorvane;

namespace App {
namespace {

constexpr float FadeDuration = 0.35f;
constexpr float PauseBeforeNext = 0.2f;
constexpr float HammerVibration = 0.02f;

}  // namespace

void BuildingContainer::Describe(TypeBuilder<BuildingContainer>& type) {
    type.Base<Component>()
        .Field("_areaBuildingConfig", &BuildingContainer::_areaBuildingConfig)
        .Field("_buildingView", &BuildingContainer::_buildingView)
        .Field("_topBg", &BuildingContainer::_topBg)
        .Field("_midBg", &BuildingContainer::_midBg)
        .Field("_botBg", &BuildingContainer::_botBg)
        .Field("_buildButtonLayer", &BuildingContainer::_buildButtonLayer)
        .Field("_hammerText", &BuildingContainer::_hammerText)
        .Field("_areaName", &BuildingContainer::_areaName)
        .Field("_buttonNext", &BuildingContainer::_buttonNext)
        .Field("_buttonBuild", &BuildingContainer::_buttonBuild)
        .Field("_adsButton", &BuildingContainer::_adsButton)
        .Field("_buildSpeed", &BuildingContainer::_buildSpeed)
        .Inject(&BuildingContainer::_analyticsManager)
        .Inject(&BuildingContainer::_audioManager)
        .Inject(&BuildingContainer::_buildingDataManager)
        .Inject(&BuildingContainer::_levelManager)
        .Inject(&BuildingContainer::_storeManager)
        .Inject(&BuildingContainer::_vibrationManager)
        .Action("OnButtonBuildTouchBegin", &BuildingContainer::OnButtonBuildTouchBegin)
        .Action("OnButtonBuildTouchEnd", &BuildingContainer::OnButtonBuildTouchEnd)
        .Action("OnNextLevelPressed", &BuildingContainer::OnNextLevelPressed);
}

void BuildingContainer::OnCreated() {
    ServiceLocator::Instance().ResolveInjection(*this);
    _handle.AddObserver(_buildingView->ObserverManager(), {.OnBuildingCompleted = [this] { UpdateDisplay(true); },
                                                           .OnFilled = [this](int hammers) { OnFilled(hammers); }});
    ShowBuildButton();
}

void BuildingContainer::OnUpdate() {
    const float delta = Time::Delta();
    _buildingView->ProcessUpdate(delta);
    if (_isHoldingBuild) {
        _buildCooldown -= delta;
        if (_buildCooldown <= 0) {
            ThrowHammer();
            // Adding to the cooldown instead of setting it keeps the rate steady over uneven
            // frames: at speed 10, a frame of 0.25 s that starts from 0 leaves -0.15 after its
            // throw, and the next frames catch up with one hammer each. A speed below 1 counts as
            // 1, which rules out a division by 0.
            _buildCooldown += 1 / static_cast<float>(std::max(_buildSpeed, 1));
        }
    }
    if (_building) {
        _playTracker->ProcessUpdate(delta);
    }
}

void BuildingContainer::OnApplicationPause(bool paused) {
    if (paused) {
        // Pending hammers are held in memory until they are flushed, and a paused application may
        // be ended without further notice.
        FlushUsedHammer();
    }
}

void BuildingContainer::OnDestroyed() {
    _handle.Dispose();
    if (_playTracker) {
        _playTracker->Dispose();
    }
    FlushUsedHammer();
}

// With costs 10, 20 and 30, 15 used hammers give level 1 with 5 used, and exactly 10 give level 1
// with 0. The walk stops at the last area, so 60 give level 2 with 30. An empty list makes at()
// throw in the next overload.
void BuildingContainer::LoadBuilding(int usedHammer) {
    const auto& areas = _areaBuildingConfig->AreaBuildingInfos();
    int level = 0;
    while (level + 1 < std::ssize(areas) && usedHammer >= areas[level].buildingConfig->MaxHammer()) {
        usedHammer -= areas[level++].buildingConfig->MaxHammer();
    }
    LoadBuilding(level, _storeManager->GetBalance(StoreItemId::Hammer), usedHammer);
}

void BuildingContainer::LoadBuilding(int level, int hasHammer, int usedHammer) {
    LoadBuilding(*_areaBuildingConfig->AreaBuildingInfos().at(level).buildingConfig, hasHammer, usedHammer);
}

// The order matters: ShowBuildButton stops the fades of the last building, StartAttempt sets the
// _level by which the name is looked up, and the view is loaded and initialised before
// UpdateDisplay reads its hammers.
void BuildingContainer::LoadBuilding(const BuildingConfig& config, int hasHammer, int usedHammer) {
    _isComplete = false;
    ShowBuildButton();
    _adsButton->SetActive(true);
    StartAttempt(LevelOf(config));
    if (_areaName) {
        _areaName->SetText(_areaBuildingConfig->AreaBuildingInfos().at(_level).nameArea);
    }
    CustomBg(config);
    _buildingView->LoadBuilding(config);
    _buildingView->InitBuilding(hasHammer, usedHammer);
    UpdateDisplay(_buildingView->BuildingManager().IsCompleted());
}

// Compares names, not addresses, so another copy of the same template is recognised. The first
// match wins, and a building that is not listed counts as level 0.
int BuildingContainer::LevelOf(const BuildingConfig& config) const {
    const auto& areas = _areaBuildingConfig->AreaBuildingInfos();
    const auto found = std::ranges::find_if(areas, [&](const BuildingAreaInfo& area) {
        return area.buildingConfig->Owner().Name() == config.Owner().Name();
    });
    return found == areas.end() ? 0 : static_cast<int>(found - areas.begin());
}

void BuildingContainer::StartAttempt(int level) {
    _level = level;
    if (_playTracker) {
        _playTracker->Dispose();
    }
    _playTracker = _analyticsManager->CreatePlayTracker(
        LevelManagerExtensions::GetLevel(*_levelManager, LevelModeId::Building, level));
    _playTracker->Start();
    _building = true;
}

// A bottom height of 0.3 ends that band 30% of the way up, and a top height of 0.7 starts the
// other at 70%. A height of 0 leaves the band's anchors as they are.
void BuildingContainer::CustomBg(const BuildingConfig& config) {
    _topBg->SetSprite(config.BgTop());
    _midBg->SetSprite(config.BgMid());
    _botBg->SetSprite(config.BgBot());
    if (config.BotBgHeight() > 0) {
        RectTransform& band = _botBg->GetRectTransform();
        band.SetAnchors(band.AnchorMin(), {band.AnchorMax().x, config.BotBgHeight()});
    }
    if (config.TopBgHeight() > 0) {
        RectTransform& band = _topBg->GetRectTransform();
        band.SetAnchors({band.AnchorMin().x, config.TopBgHeight()}, band.AnchorMax());
    }
}

void BuildingContainer::OnButtonBuildTouchBegin() {
    _isHoldingBuild = true;
    _thrownInHold = false;
}

void BuildingContainer::OnButtonBuildTouchEnd() {
    constexpr Vector3 Shake{0.08f, -0.08f, 0};
    constexpr float ShakeDuration = 0.4f;
    // Taking and clearing the flag in one step makes a second release do nothing. The button
    // shakes when the hold threw no hammer, as with a short tap while the cooldown left from the
    // last hold still runs.
    if (std::exchange(_isHoldingBuild, false) && !_thrownInHold && _buttonBuild->Owner().IsActive()) {
        Run(Tweens::PunchScale(_buttonBuild->Owner(), Shake, ShakeDuration, 8));
    }
}

void BuildingContainer::ThrowHammer() {
    _thrownInHold = true;
    _buildingView->UseHammer(Camera::Main().ScreenToWorldPoint(_buildButtonLayer->Position()), [this] {
        AudioManagerExtensions::PlaySound(*_audioManager, Audio::HoldBuilding);
        _vibrationManager->Vibrate(HammerVibration);
    });
}

void BuildingContainer::OnFilled(int hammers) {
    _pendingUsedHammers += hammers;
    // Not when the last hammer lands: the player may have left by then.
    if (_buildingView->BuildingManager().IsCompleted()) {
        RecordCompletion();
    }
    UpdateDisplay(false);
}

void BuildingContainer::RecordCompletion() {
    // Cleared so that the tracker gets no more time and OnNextLevelPressed does not report a quit
    // after a completion.
    _building = false;
    PlayTrackerExtensions::Complete(*_playTracker);
    LevelManagerExtensions::CompleteLevel(*_levelManager, LevelModeId::Building, _level, 0, 0);
}

void BuildingContainer::FlushUsedHammer() {
    if (_pendingUsedHammers <= 0) {
        return;
    }
    // Emptied before anything is written, so a second flush cannot count the same hammers again.
    const int used = std::exchange(_pendingUsedHammers, 0);
    // A balance of 10 with 4 used leaves 6. A balance of 3 with 5 used leaves 0 rather than -2,
    // while the used total still grows by 5.
    const int balance = std::max(_storeManager->GetBalance(StoreItemId::Hammer), used) - used;
    _buildingDataManager->SetUsedHammer(_buildingDataManager->UsedHammer() + used);
    StoreManagerExtensions::SetBalance(*_storeManager, StoreItemId::Hammer, balance);
    Log::Info("add {0}", balance);
}

void BuildingContainer::OnNextLevelPressed() {
    if (std::exchange(_building, false)) {
        PlayTrackerExtensions::Quit(*_playTracker);
    }
    if (NextLevelButtonCallback) {
        NextLevelButtonCallback();
    }
}

void BuildingContainer::AddHammers(int addHammer) {
    _buildingView->UpdateHammer(addHammer);
    ShowHammerCount();
    // New hammers bring the build button back, even in the middle of the change to the next one; a
    // finished building has no more use for it.
    if (!_isComplete) {
        ShowBuildButton();
    }
}

// While an unfinished building has hammers left, this just refreshes the count. Otherwise the
// build button fades, a finished building waits for its hammers and plays its effect, and the next
// button fades in after a pause. When the hammers have simply run out, that takes 0.35 + 0.2 +
// 0.35 = 0.9 s. A fade that yields false ends the run there.
Task<> BuildingContainer::UpdateDisplay(bool isCompleted) {
    _isComplete = isCompleted;
    ShowHammerCount();
    if (!isCompleted && _buildingView->Hammer() > 0) {
        co_return;
    }
    if (!co_await AnimateFadeTo(*_buttonBuild, 0, FadeDuration)) {
        co_return;
    }
    if (isCompleted) {
        co_await _buildingView->WaitForHammers();
        // During the wait the component may have been destroyed, or another building loaded, which
        // clears _isComplete.
        if (IsDestroyed() || !_isComplete) {
            co_return;
        }
        _buildingView->PlayBuildingCompleteEffect();
        _adsButton->SetActive(false);
    }
    // Ends a hold that is still going on, so OnUpdate stops throwing and the later release does
    // not shake a hidden button.
    _isHoldingBuild = false;
    _buttonBuild->Owner().SetActive(false);
    _buttonNext->Owner().SetActive(true);
    if (co_await Run(Sequence(*this).AppendInterval(PauseBeforeNext)) &&
        co_await AnimateFadeTo(*_buttonNext, 1, FadeDuration)) {
        _buttonNext->SetCatchesPointer(true);
        FlushUsedHammer();
    }
}

void BuildingContainer::ShowBuildButton() {
    // The list is emptied before the kills, as a kill may resume a coroutine that adds a tween
    // through Run during the loop. The fades must stop before the alphas are set, or they would
    // overwrite them.
    for (const Tween& tween : std::exchange(_tweens, {})) {
        tween.Kill();
    }
    _buttonBuild->SetAlpha(1);
    _buttonBuild->Owner().SetActive(true);
    _buttonNext->SetAlpha(0);
    _buttonNext->SetCatchesPointer(false);  // Until it is seen, or one tap too many on Build would leave the screen.
    _buttonNext->Owner().SetActive(false);
}

// Shows the view's count, since the stored balance does not change until the pending hammers are
// flushed.
void BuildingContainer::ShowHammerCount() {
    _hammerText->SetText(std::to_string(_buildingView->Hammer()));
}

// Keeps the tween on the list so that ShowBuildButton can stop it; finished ones stay there until
// then.
Task<bool> BuildingContainer::Run(const Tween& tween) {
    _tweens.push_back(tween);
    return tween.AsTask();
}

Task<bool> BuildingContainer::AnimateFadeTo(CanvasGroup& target, float to, float duration) {
    return Run(Tweens::Fade(target, to, duration));
}

}  // namespace App
