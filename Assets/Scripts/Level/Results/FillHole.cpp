/*
 * A press notes where the piece lies, and a release looks for a hole with the piece's key under
 * it. If the hole accepts the piece's type, the piece is marked filled, moves over and kills the
 * hole, and the callbacks run once it has arrived. After that, FillHole ignores further presses
 * and releases. CoverFillHole builds on this release and then attaches the piece to the hole's
 * object.
 */
#include "Assets/Scripts/Level/Results/FillHole.h"

#include <algorithm>

#include "Assets/Scripts/Level/Common/TweenComponent.h"
#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Level/Touch/EntityBackgroundTrigger.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine;

void FillHole::Describe(TypeBuilder<FillHole>& type) {
    type.Base<Result, ITouchEvent>()
        .Field("dieTogether", &FillHole::dieTogether)
        .Field("key", &FillHole::key)
        .Field("type", &FillHole::type)
        .Field("putBack", &FillHole::putBack)
        .Field("_targetFillOtherChoice", &FillHole::_targetFillOtherChoice)
        .Field("_waitFillHoleFilled", &FillHole::_waitFillHoleFilled)
        .Field("_waitBaseEntities", &FillHole::_waitBaseEntities)
        .Field("_hideWhenFilled", &FillHole::_hideWhenFilled)
        .Field("_stillHoldColliderWhenFilled", &FillHole::_stillHoldColliderWhenFilled)
        .Field("_changeRotationWhenFill", &FillHole::_changeRotationWhenFill)
        .Field("_targetPosWhenFill", &FillHole::_targetPosWhenFill);
}

bool FillHole::IsFilled(const SceneObject& object) {
    const FillHole* piece = object.GetComponent<FillHole>();
    return piece && piece->_filled;
}

void FillHole::OnPressed() {
    if (Settings::isPaused || _filled) {
        return;
    }
    // Caught on its way back, the piece keeps its old home. One press can also arrive twice: from the collider and
    // from a drag component.
    if (_move.IsActive()) {
        _move.Pause();
    } else {
        _pressPosition = Owner().Position();
    }
}

void FillHole::OnReleased() {
    if (_filled || !MayDrop()) {
        return;
    }
    // A return move that is still under way, or was paused by the press, must end before _move is
    // given a new one.
    _move.Kill();
    for (const Ref<SceneObject>& object : LevelView::Current().GetTouchedObjects(key, RequireComponent<Collider>())) {
        BaseEntity& hole = object->RequireComponent<BaseEntity>();
        // The first ready hole alone decides. If it refuses the type, the search ends and the
        // piece stays where it was dropped, even with putBack set; holes that are not ready are
        // passed over.
        if (hole.IsReady()) {
            if (hole.AfterKill(type)) {
                Fill(hole);
            }
            return;
        }
    }
    if (putBack && _pressPosition) {
        _move = Tweens::Move(Owner(), *_pressPosition, MoveDuration);
    }
}

bool FillHole::MayDrop() const {
    // References that are not set count as filled, and an empty list holds nothing back.
    return std::ranges::all_of(_waitFillHoleFilled, [](const auto& piece) { return !piece || piece->_filled; }) &&
           EntityBackgroundTrigger::CheckListBaseEntityKilled(_waitBaseEntities);
}

void FillHole::Fill(BaseEntity& hole) {
    constexpr float DieTogetherDelay = 0.05f;
    // Set before the move starts, so GetResult and IsFilled answer for the filled piece at once
    // and not only after the 0.25 seconds of travel.
    _filled = true;
    RequireComponent<Collider>().SetEnabled(false);
    _move = _targetFillOtherChoice
                ? Tweens::LocalMove(Owner(), {_targetPosWhenFill, Owner().Position().z}, MoveDuration)
                : Tweens::Move(Owner(), hole.Owner().Position(), MoveDuration);
    _move.AddOwner(*this).OnComplete([this] { Settle(); });
    if (_changeRotationWhenFill) {
        TweenComponent::Of(Owner()).SetTween(Tweens::Rotate(Owner(), hole.Owner().EulerAngles(), MoveDuration));
    }
    // The hole dies as the piece sets off, and the dieTogether list follows 0.05 seconds later,
    // while the piece is still moving.
    hole.Kill();
    _hole = hole;
    Log::Info("Filled");
    CallLater(DieTogetherDelay, [this] { BaseEntity::KillEach(dieTogether); });
}

void FillHole::Settle() {
    // The callbacks come before the hiding, so they still find the object as it was during the
    // move.
    RunCallBacks();
    if (_stillHoldColliderWhenFilled) {
        RequireComponent<Collider>().SetEnabled(true);
    }
    Owner().SetActive(!_hideWhenFilled);
}

void FillHole::RunCallBacks() {
    // Iterates over a copy, because a callback may register another one, which could reallocate
    // the vector under the loop. The newcomer waits for the next run.
    for (const auto& callBack : std::vector(_callBacks)) {
        callBack();
    }
}

void CoverFillHole::OnReleased() {
    FillHole::OnReleased();
    // Fill is what sets _hole, so an unset one means that no drop has succeeded yet.
    if (!_hole) {
        return;
    }
    // The parent must change before the move below, since local zero then means the hole's own
    // origin.
    Owner().SetParent(&_hole->Owner());
    _move.Kill();
    _move = Tweens::LocalMove(Owner(), Vector3(0), MoveDuration).AddOwner(*this).OnComplete([this] { RunCallBacks(); });
    for (IEntityBackgroundTrigger* touch : Owner().GetComponents<IEntityBackgroundTrigger>()) {
        // Ends what the press had changed: ScaleAndTouch, for one, goes straight back to its
        // recorded scale.
        touch->ResetDefault();
    }
    RunCallBacks();
    if (_hideWhenFilled) {
        Owner().SetActive(false);
    }
}
