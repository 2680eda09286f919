/*
 * Turns the touches on a cleaning tool into hits on the surfaces under its key, and decides when
 * its step is done. TouchDown notes whether the tool was picked up in turn, TouchDrag hits the
 * surfaces, and TouchUp may complete the step through CanNextTool. With _autoChangeNextPhase,
 * CheckAutomaticStep completes it instead, once the listed entities pass its check. Both ways end
 * in CompleteStep, which calls the manager's NextStep. With no manager, dragging and releasing
 * clean nothing.
 */
#include "Assets/Scripts/Level/Cleaning/ClearTool.h"

#include <algorithm>

#include "Assets/Scripts/Level/Cleaning/ClearSpriteManager.h"
#include "Assets/Scripts/Level/Cleaning/TouchPaint.h"
#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Runtime/Core/ServiceLocator.h"

using namespace Engine;
using TypeTouch = BackgroundTrigger::TypeTouch;

void ClearTool::ScaleObjectInfo::Describe(TypeBuilder<ScaleObjectInfo>& type) {
    type.Field("objectScale", &ScaleObjectInfo::objectScale)
        .Field("ignoreResetDefault", &ScaleObjectInfo::ignoreResetDefault);
}

void ClearTool::Describe(TypeBuilder<ClearTool>& type) {
    type.Base<EntityBackgroundTrigger>()
        .Field("key", &ClearTool::key)
        .Field("type", &ClearTool::type)
        .Field("_changePhase", &ClearTool::_changePhase)
        .Field("_hpPhase", &ClearTool::_hpPhase)
        .Field("_percentCompletedPhase", &ClearTool::_percentCompletedPhase)
        .Field("_clearTexture", &ClearTool::_clearTexture)
        .Field("_goToNextTool", &ClearTool::_goToNextTool)
        .Field("_targetPos", &ClearTool::_targetPos)
        .Field("_waitEntityKilled", &ClearTool::_waitEntityKilled)
        .Field("_killEntitiesWhenCompleted", &ClearTool::_killEntitiesWhenCompleted)
        .Field("_scalesObject", &ClearTool::_scalesObject)
        .Field("_hideWhenThisActivate", &ClearTool::_hideWhenThisActivate)
        .Field("_radius", &ClearTool::_radius)
        .Field("_useProcessBar", &ClearTool::_useProcessBar)
        .Field("_changeBrushWhenNextStep", &ClearTool::_changeBrushWhenNextStep)
        .Field("_autoChangeNextPhase", &ClearTool::_autoChangeNextPhase)
        .Field("_changeWhenBaseEntitiesCompleted", &ClearTool::_changeWhenBaseEntitiesCompleted)
        .Field("_runtimeEvent", &ClearTool::_runtimeEvent)
        .Field("_touchUpEvent", &ClearTool::_touchUpEvent)
        .Field("_touchDragEvent", &ClearTool::_touchDragEvent)
        .Field("_nextToolsAudio", &ClearTool::_nextToolsAudio);
}

void ClearTool::OnFirstFrame() {
    _clearSpriteManager = Zorvane::ServiceLocator::Instance().TryResolve<ClearSpriteManager>();
    if (_clearSpriteManager && _autoChangeNextPhase && _runtimeEvent) {
        LevelView::Current().RegisterActionRealTime(*this, [this](float) { CheckAutomaticStep(); });
    }
    std::ranges::for_each(Owner().GetComponents<IAction>(), &IAction::InitAction);
    if (!_targetPos) {
        _targetPos = Owner();
    }
}

void ClearTool::Activate() {
    Owner().SetActive(true);
    Hide(_hideWhenThisActivate);
}

void ClearTool::Hide(const Objects& objects) {
    for (const auto& object : objects) {
        if (object) {
            object->SetActive(false);
        }
    }
}

void ClearTool::PickUp(Vector3 position) {
    EntityBackgroundTrigger::TouchDown(position);
    // Fixed for the whole touch: the turn may pass while the tool is held, and the manager then
    // uses this to spare it a penalty.
    _pickedUpInTurn = _clearSpriteManager && _clearSpriteManager->IsCurrent(*this);
}

void ClearTool::TouchDown(Vector3 position) {
    PickUp(position);
    if (_clearSpriteManager) {
        // Lets this touch be penalised afresh; a mistake in the last one could otherwise have left
        // the flag up.
        _clearSpriteManager->ResetStatusEmoji();
    }
}

void ClearTool::TouchDrag(Vector3 position) {
    // Asked before the checks below, because asking is what penalises a tool used out of turn,
    // even when CheckWaitEntity says no.
    const bool inTurn = CanDoAction(TypeTouch::Drag);
    if (!_clearSpriteManager || !CheckWaitEntity()) {
        return;
    }
    if (inTurn) {
        UpdateClearSpriteEntity(position);
        UpdateProcessBar();
    }
    if (_autoChangeNextPhase && _touchDragEvent) {
        CheckAutomaticStep();
    }
}

void ClearTool::TouchUp(Vector3 position) {
    EntityBackgroundTrigger::TouchUp(position);
    if (!_clearSpriteManager || !CheckWaitEntity()) {
        return;
    }
    // Asked as a drag, which leaves a raised flag up. Asking about Up would lower it before
    // CanNextTool asks, and one mistake could be penalised twice.
    if (CanDoAction(TypeTouch::Drag)) {
        UpdateProcessBar();
    }
    if (!_autoChangeNextPhase) {
        CanNextTool();
    } else if (_touchUpEvent) {
        CheckAutomaticStep();
    }
}

bool ClearTool::CanDoAction(TypeTouch touch) const {
    return _clearSpriteManager && _clearSpriteManager->CanDoAction(*this, touch);
}

std::vector<Ref<ClearSpriteEntity>> ClearTool::Surfaces() const {
    std::vector<Ref<ClearSpriteEntity>> surfaces;
    for (const auto& object : LevelView::Current().GetObjects(key)) {
        if (auto* surface = object->GetComponent<ClearSpriteEntity>()) {
            surfaces.emplace_back(surface);
        }
    }
    return surfaces;
}

bool ClearTool::UpdateClearSpriteEntity(Vector3 position) {
    const Objects objects = LevelView::Current().GetObjects(key);
    if (objects.empty() || !CanDoAction(TypeTouch::Drag)) {
        return false;
    }
    const Vector2 centre = _targetPos->Position();
    // A full width, halved below: with _radius.x at 3 the square reaches 1.5 each way from
    // _targetPos, and with a TouchPaint 0.5.
    const float side = GetComponent<TouchPaint>() ? 1 : _radius.x;
    for (const auto& object : objects) {
        if (auto* surface = object->GetComponent<ClearSpriteEntity>()) {
            surface->ClearUpdate(centre.x, centre.y, side / 2);
        }
        // Runs once for each object of the key, even one that is not a ClearSpriteEntity.
        for (const ScaleObjectInfo& info : _scalesObject) {
            info.objectScale->Play();
        }
        for (IAction* action : Owner().GetComponents<IAction>()) {
            action->Action(position);
        }
    }
    return true;
}

bool ClearTool::CanNextTool() {
    // The turn is asked about first, so a wrong tool is judged even when no surface has reached
    // its target. One finished surface is enough; with no surfaces there is no step.
    const auto isDone = [this](const auto& surface) { return CanDoAction(TypeTouch::Up) && surface->NextStep(); };
    if (std::ranges::none_of(Surfaces(), isDone)) {
        return false;
    }
    CompleteStep(_goToNextTool);
    HandOnBrush();
    for (const ScaleObjectInfo& info : _scalesObject) {
        if (!info.ignoreResetDefault) {
            info.objectScale->ResetDefault();
        }
    }
    return true;
}

void ClearTool::CompleteStep(bool goToNextTool) {
    Pindle::Utils::PlaySound(_nextToolsAudio);
    _clearSpriteManager->NextStep(_changePhase, _clearTexture, goToNextTool);
    // Lowered only after NextStep, which reads the flags to pick its surfaces. Left up, they could
    // let the next tool finish on its first release.
    SetTargetReached(false);
    ClearEntitiesWhenCompleted();
}

void ClearTool::HandOnBrush() {
    if (auto* paint = GetComponent<TouchPaint>(); paint && !_changeBrushWhenNextStep.empty()) {
        // Each step finished through CanNextTool uses up a brush; when the list runs out, the last
        // one stays in use.
        paint->SetBrush(_changeBrushWhenNextStep.front());
        _changeBrushWhenNextStep.erase(_changeBrushWhenNextStep.begin());
    }
}

void ClearTool::CheckAutomaticStep() {
    if (!_autoChangecompleted && CheckListBaseEntityKilled(_changeWhenBaseEntitiesCompleted)) {
        // Set before the step is completed, so the drag, release and registered checks complete it
        // once between them.
        _autoChangecompleted = true;
        UpdateProcessBar();  // No later drag would fill the bar, and it would stay on the screen.
        RequiredNextStep();
    }
}

void ClearTool::RequiredNextStep() {
    // Marks the key's surfaces as finished whatever their counts, so that NextStep does not pass
    // them over. The turn then moves on regardless of _goToNextTool.
    SetTargetReached(true);
    CompleteStep(true);
}

void ClearTool::CheckTrueNextStep(float process, float needToComplete) const {
    if (process >= needToComplete) {
        SetTargetReached(true);
    }
}

void ClearTool::SetTargetReached(bool reached) const {
    for (const auto& surface : Surfaces()) {
        surface->SetNextStep(reached);
    }
}

void ClearTool::UpdateProcessBar() {
    if (!_useProcessBar) {
        return;
    }
    std::vector<Progress> parts;
    if (_autoChangeNextPhase) {
        for (const Ref<BaseEntity>& entity : _changeWhenBaseEntitiesCompleted) {
            // A missing or unready entity counts as a full part: with one of four gone, the bar
            // stands at a quarter.
            parts.push_back({entity && entity->IsReady() ? 0.0f : 1.0f, 1});
        }
    } else {
        for (const auto& surface : Surfaces()) {
            // The total is the number needed, not all cells, so the bar is full at the target: 45
            // ticked of 90 needed is a half.
            parts.push_back(surface->CheckUpdateGrid());
        }
    }
    ShowProgress(Progress::Sum(parts));
}

void ClearTool::ShowProgress(Progress progress) const {
    // Nothing to measure counts as complete, which also avoids dividing by zero.
    _clearSpriteManager->UpdateProcessBar(progress.totalProcess > 0 ? progress.process / progress.totalProcess : 1);
}
