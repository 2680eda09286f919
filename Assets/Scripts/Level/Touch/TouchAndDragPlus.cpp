/*
 * Turns press, drag and release into movement of the targets. In collider mode they glide to a
 * goal computed from the finger's position; otherwise they are shifted by each step of the finger,
 * which relies on `_lastPos` being kept up to date. Every touch first passes the wait list, which
 * can hold back sounds, listeners and movement. A release ends in a return to the start positions
 * or in a last move, after which a `FixObject` may pull the object back into the play area.
 */
#include "Assets/Scripts/Level/Touch/TouchAndDragPlus.h"

#include "Assets/Scripts/Level/Common/TweenComponent.h"
#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Level/Results/FillHole.h"
#include "Assets/Scripts/Level/Touch/FixObject.h"
#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine;
using Pindle::Utils::PlaySound;

namespace {

bool IsMovable(const Ref<SceneObject>& target) {
    return target && !FillHole::IsFilled(*target);
}

Tween Glide(SceneObject& target, Vector3 position) {
    const Tween glide = Tweens::Move(target, position, 0.1f);
    TweenComponent::Of(target).SetTween(glide);
    return glide;
}

}  // namespace

void TouchAndDragPlus::Describe(TypeBuilder<TouchAndDragPlus>& type) {
    type.Base<EntityBackgroundTrigger>()
        .Field("_usedColliderPos", &TouchAndDragPlus::_usedColliderPos)
        .Field("_touchCenter", &TouchAndDragPlus::_touchCenter)
        .Field("_speed", &TouchAndDragPlus::_speed)
        .Field("_deviation", &TouchAndDragPlus::_deviation)
        .Field("_ignoreFixObject", &TouchAndDragPlus::_ignoreFixObject)
        .Field("_audioWhenHold", &TouchAndDragPlus::_audioWhenHold)
        .Field("_audioMouseDown", &TouchAndDragPlus::_audioMouseDown)
        .Field("_audioMouseDrag", &TouchAndDragPlus::_audioMouseDrag)
        .Field("_audioMouseUp", &TouchAndDragPlus::_audioMouseUp)
        .Field("_waitEntityKilled", &TouchAndDragPlus::_waitEntityKilled)
        .Field("_revertPos", &TouchAndDragPlus::_revertPos);
}

void TouchAndDragPlus::OnFirstFrame() {
    LevelView::Current().RegisterActionRealTime(*this, [this](float) {
        if (_isHold) {
            PlaySound(_audioWhenHold);
        }
    });
    for (const auto& target : _targets) {
        if (FixObject* fix = target->GetComponent<FixObject>()) {
            // Must come before the position is recorded, so that a later `Revert` goes to the
            // corrected place and not to one outside the play area.
            fix->Init();
        }
        _defaultPos.push_back(target->Position());
    }
}

bool TouchAndDragPlus::IsWaiting(Vector3 position) {
    if (CheckListBaseEntityKilled(_waitEntityKilled)) {
        return false;
    }
    // If the list dies with the finger at x 3 and the next drag is at 4, the targets shift by 1
    // and not by the whole way from the press.
    _downPos = _lastPos = position;
    return true;
}

void TouchAndDragPlus::TouchDown(Vector3 position) {
    EntityBackgroundTrigger::TouchDown(position);
    if (IsWaiting(position)) {
        return;
    }
    PlaySound(_audioMouseDown);
    OnPointerDownEventCallBack(_targets);
    // Without this the first drag would be measured from where the previous touch ended.
    _downPos = _lastPos = position;
}

void TouchAndDragPlus::TouchDrag(Vector3 position) {
    if (IsWaiting(position)) {
        return;
    }
    PlaySound(_audioMouseDrag);
    // The pull back into the area is left to the release; during a drag only a `FixObject` with
    // `WhileDragging` limits the goal.
    _usedColliderPos ? Move(position, false, false) : MoveNoCollider(position);
}

void TouchAndDragPlus::TouchUp(Vector3 position) {
    EntityBackgroundTrigger::TouchUp(position);
    if (IsWaiting(position)) {
        return;
    }
    PlaySound(_audioMouseUp);
    OnPointerUpEventCallBack(_targets);
    // Returning takes precedence over both ways of moving, so the place of the release has no
    // effect then.
    if (_revertPos) {
        Revert();
    } else if (!_usedColliderPos) {
        MoveNoCollider(position);
    } else {
        // With `_touchCenter` off, a press at x 2 and a release at x 5 aim for 8.
        Move(_touchCenter ? position : position + (position - _downPos), true, false);
    }
}

void TouchAndDragPlus::Move(Vector3 position, bool canFixObject, bool ignoreDeviation) {
    // Positions are set by the pivot, while the finger should meet the collider's centre. With the
    // pivot at 1 and the centre at 1.5, a finger at 4 gives a goal of 3.5 before `_speed` and
    // `_deviation`.
    const Vector2 toPivot = Owner().Position() - RequireComponent<Collider>().GetBounds().Center();
    Vector2 goal = (Vector2(position) + toPivot) * _speed + (ignoreDeviation ? Vector2(0) : _deviation);
    if (const FixObject* keep = GetComponent<FixObject>(); keep && keep->WhileDragging() && !_ignoreFixObject) {
        // The shift is asked for the place the object is about to reach, so the goal is corrected
        // before the glide starts and the object does not leave the area first.
        goal += keep->BoundsShift(LevelView::Current(), goal - Vector2(Owner().Position()));
    }
    FixObject* fix = canFixObject && !_ignoreFixObject ? GetComponent<FixObject>() : nullptr;
    for (const auto& target : _targets) {
        if (!IsMovable(target)) {
            continue;
        }
        // The goal comes from this object alone, so several movable targets all glide to the same
        // point and take this object's z.
        const Tween glide = Glide(*target, {goal, Owner().Position().z});
        if (fix) {
            // Waits for the end of the glide, because the check measures the collider where it is
            // at that moment.
            glide.AddOwner(*fix).OnComplete([fix] { fix->FixObjectOnPlayView(LevelView::Current()); });
        }
    }
}

void TouchAndDragPlus::MoveNoCollider(Vector3 position) {
    // Reads the previous position and stores the new one in one step, so each movement counts
    // once. With `_speed` 0.5 a finger step of 2 shifts the targets by 1.
    const Vector3 shift = (position - std::exchange(_lastPos, position)) * Vector3(_speed, 1);
    for (const auto& target : _targets) {
        if (IsMovable(target)) {
            target->SetPosition(target->Position() + shift);
        }
    }
}

void TouchAndDragPlus::Revert() {
    for (std::size_t index = 0; index < _defaultPos.size(); ++index) {
        // Start positions are matched to targets by index, so the order of `_targets` must not
        // change after the first frame.
        const auto& target = _targets.at(index);
        // A piece that has filled its hole stays there while the others go back.
        if (!IsMovable(target)) {
            continue;
        }
        if (_usedColliderPos) {
            Glide(*target, _defaultPos[index]);
        } else {
            target->SetPosition(_defaultPos[index]);
        }
    }
}
