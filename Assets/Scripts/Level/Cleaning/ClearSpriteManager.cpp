/*
 * Referees the order of the tools. Tools ask CanDoAction whether it is their turn; a wrong use
 * goes through CheckActionCorrect, which shows the hint and then either spends a free mistake or
 * calls GetDamage. When a tool reports a finished step, NextStep rewards it, may pass the turn on,
 * and restarts the surfaces that reached their target. _wrongTool holds back further penalties
 * while it is set, and _curTools picks the tool, its hint and its measures.
 */
#include "Assets/Scripts/Level/Cleaning/ClearSpriteManager.h"

#include "Assets/Scripts/Level/Auto/AutoSwitches.h"
#include "Assets/Scripts/Level/Common/TransformComponent.h"
#include "Assets/Scripts/Level/Common/UIComponents.h"
#include "Assets/Scripts/Level/Core/ObjectFactory.h"
#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/WorldText.h"
#include "Engine/UI/Canvas.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Manager/Canvas/ICanvasManager.h"

using namespace Engine;
using Pindle::Utils::PlaySound;

namespace {

// Tags the delayed call, so that CancelCalls can find it.
constexpr std::string_view HideHint = "HideTurnHint";

}  // namespace

void ClearSpriteManager::Describe(TypeBuilder<ClearSpriteManager>& type) {
    type.Base<PlayerController>()
        .Field("_emojiPos", &ClearSpriteManager::_emojiPos)
        .Field("_emoji", &ClearSpriteManager::_emoji)
        .Field("_audioCompletedStep", &ClearSpriteManager::_audioCompletedStep)
        .Field("_audioWrongStep", &ClearSpriteManager::_audioWrongStep)
        .Field("_clearSpriteEntities", &ClearSpriteManager::_clearSpriteEntities)
        .Field("_clearTools", &ClearSpriteManager::_clearTools)
        .Field("_freeWrongTools", &ClearSpriteManager::_freeWrongTools)
        .Field("_turnHintText", &ClearSpriteManager::_turnHintText)
        .Field("_turnHints", &ClearSpriteManager::_turnHints)
        .Field("_turnHintSeconds", &ClearSpriteManager::_turnHintSeconds)
        .Validate(&ClearSpriteManager::Validate);
}

void ClearSpriteManager::Validate() const {
    // CurrentTool needs an entry at index 0, and UpdateTool divides by the number of tools. The
    // emoji are read as [0] and [1] with no check.
    if (_clearTools.empty() || _emoji.size() != 2) {
        throw std::invalid_argument("A cleaning level needs at least one tool, and two emoji");
    }
    if (_turnHintText && _turnHints.size() != _clearTools.size()) {
        throw std::invalid_argument("A cleaning level's turn hints need one text for each tool");
    }
}

void ClearSpriteManager::OnCreated() {
    PlayerController::OnCreated();
    // Provided on creation, because the tools look it up on their first frame.
    Zorvane::ServiceLocator::Instance().Provide(*this);
    if (_turnHintText) {
        _turnHintText->Owner().SetActive(false);
    }
    for (const Ref<ClearSpriteEntity>& surface : _clearSpriteEntities) {
        // Uses up the first sprite to show the opening phase, so a list of three leaves two to
        // come.
        surface->GoToNextStep();
        UpdateClearSpriteEntity(*surface);
    }
}

void ClearSpriteManager::UpdateClearSpriteEntity(ClearSpriteEntity& surface) const {
    surface.CreateGridChecker();
    surface.UpdateHpPhaseCompletePhase(CurrentTool().HpPhase());
    surface.UpdatePercentCompletePhase(CurrentTool().PercentCompletedPhase());
}

bool ClearSpriteManager::CanDoAction(const ClearTool& tool, BackgroundTrigger::TypeTouch touch) {
    const bool current = IsCurrent(tool);
    Log::Info("Current tool need {0}", CurrentTool().Owner().Name());
    // A tool whose turn passes while it is held is not penalised, though the answer it gets is
    // still no.
    CheckActionCorrect(current || tool.WasPickedUpInTurn());
    if (touch == BackgroundTrigger::TypeTouch::Up) {
        _wrongTool = false;
    }
    return current;
}

void ClearSpriteManager::CheckActionCorrect(bool correct) {
    if (correct || std::exchange(_wrongTool, true)) {
        return;
    }
    ShowTurnHint();
    // With 2 free mistakes, the first two cost no heart and the third calls GetDamage. That shows
    // the emoji itself, so both branches show it once.
    if (_freeWrongTools > 0) {
        --_freeWrongTools;
        CreateWrongToolEmoji();
    } else {
        GetDamage(1);
    }
    HideProcessBar();
}

void ClearSpriteManager::CreateWrongToolEmoji() {
    if (_emojiPos) {
        CreateEmoji(_emoji[1]);
        PlaySound(_audioWrongStep);
    }
}

void ClearSpriteManager::ShowTurnHint() {
    if (!_turnHintText) {
        return;
    }
    _turnHintText->SetText(_turnHints.at(_curTools));
    _turnHintText->Owner().SetActive(true);
    // Without this, the earlier call would cut a repeated hint short: at 1.8 seconds a hint, one
    // shown at 0 and again at 1 would go at 1.8 instead of 2.8.
    CancelCalls(HideHint);
    CallLater(_turnHintSeconds, [this] { HideTurnHint(); }, HideHint);
}

void ClearSpriteManager::HideTurnHint() {
    CancelCalls(HideHint);
    if (_turnHintText) {
        _turnHintText->Owner().SetActive(false);
    }
}

void ClearSpriteManager::GetDamage(int value) {
    CreateWrongToolEmoji();
    // A level without hearts still gets the emoji and the sound, but loses nothing.
    if (StatusConfig().MaxHp() != PlayerStatusConfig::NoHearts) {
        PlayerController::GetDamage(value);
    }
}

void ClearSpriteManager::UpdateTool() {
    _curTools = (_curTools + 1) % _clearTools.size();
    CurrentTool().Activate();
    _wrongTool = false;
    HideTurnHint();
}

void ClearSpriteManager::NextStep(bool changePhase, bool nextTexture, bool canUpdateTool) {
    if (_emojiPos) {
        CreateEmoji(_emoji[0]);
        PlaySound(_audioCompletedStep);
    } else {
        Log::Error("Need ");
    }
    // The turn passes before the loop, so the surfaces are set up with the next tool's hits and
    // share.
    if (canUpdateTool) {
        UpdateTool();
    }
    for (const Ref<ClearSpriteEntity>& surface : _clearSpriteEntities) {
        if (!surface || !surface->NextStep()) {
            continue;
        }
        if (changePhase) {
            surface->GoToNextStep();
        }
        if (nextTexture) {
            surface->NextPhase();
        }
        // NextPhase is not awaited, so the count starts afresh while the old paint is still
        // fading.
        UpdateClearSpriteEntity(*surface);
    }
}

void ClearSpriteManager::CreateEmoji(std::shared_ptr<Sprite> sprite) {
    // Made on the first call and reused after that. _emojiPos is read below without a check, so
    // callers test it first.
    if (!_emojiObject) {
        auto& emoji = Instantiate(*_objectFactory->Get(EmojiObjectKey), &_canvasManager->CurrentCanvas().Owner());
        _emojiObject = emoji.RequireComponent<ImageComponent>();
        auto& timer = emoji.GetOrAddComponent<AutoActivateComponent>();
        timer.SetDelay(0.25f);
        timer.SetDuration(1);
        emoji.SetActive(false);
    }
    _emojiObject->SetImage(std::move(sprite));
    const Vector2 point = Camera::Main().WorldToScreenPoint(_emojiPos->Position());
    TransformComponent::Of(_emojiObject->Owner()).SetPosition({point, 0}, Owner().Name());
    _emojiObject->RequireComponent<AutoActivateComponent>().ResetStatus();
}
