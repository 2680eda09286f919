/*
 * Turns a long enough stroke through a small zone into a cut: the whole sprite vanishes and its
 * pieces slide apart. The caller feeds nose positions to `UpdateFlashCut`, which compares each
 * with the one before and answers true when the cut happens. The knife leaving the trigger ends
 * the stroke.
 */
#include "Assets/Scripts/Level/Cutting/FlashCut.h"

#include "Assets/Scripts/Level/Core/Settings.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine;

void FlashCut::PieceInfo::Describe(TypeBuilder<PieceInfo>& type) {
    type.Field("transform", &PieceInfo::transform).Field("moveTo", &PieceInfo::moveTo);
}

void FlashCut::Describe(TypeBuilder<FlashCut>& type) {
    type.Base<EntityBackgroundTrigger>()
        .Field("_key", &FlashCut::_key)
        .Field("_distance", &FlashCut::_distance)
        .Field("_xAxisCutCheck", &FlashCut::_xAxisCutCheck)
        .Field("_deviationCut", &FlashCut::_deviationCut)
        .Field("_localPositionCut", &FlashCut::_localPositionCut)
        .Field("_timeAnimation", &FlashCut::_timeAnimation)
        .Field("_pieceList", &FlashCut::_pieceList);
}

void FlashCut::OnCreated() {
    EntityBackgroundTrigger::OnCreated();
    Init();
}

void FlashCut::Init() {
    // The pieces stay hidden until `FlashCutActive` shows them.
    for (const PieceInfo& piece : _pieceList) {
        piece.transform->SetActive(false);
    }
}

bool FlashCut::UpdateFlashCut(Vector2 nose) {
    const Vector2 last = _lastCut.value_or(nose);
    const Vector2 middle = (nose + last) * 0.5f;
    const bool inZone = IsInZone(middle);
    // Half the way between two successive calls, so a `_distance` of 1 needs a move of 2: from
    // (0,0) to (0,2) the middle is (0,1) and this is 1.
    const float halfStroke = glm::distance(middle, nose);
    Log::Info("Diem hien tai {0}", std::abs(nose.x - last.x));
    Log::Info("Local pos complte {0}", inZone);
    Log::Info("{}", halfStroke);
    // Without an earlier position there is no stroke yet, so the first call never cuts, even with
    // a `_distance` of 0. Only the middle has to lie in the zone, not the ends.
    if (_lastCut && inZone && halfStroke >= _distance) {
        FlashCutActive();
        return true;
    }
    _lastCut = nose;
    return false;
}

bool FlashCut::IsInZone(Vector2 point) const {
    const Vector2 center = _localPositionCut->LocalPosition();
    // In either order: the object may be mirrored.
    const Vector2 a = Owner().TransformPoint({center - _deviationCut, 0});
    const Vector2 b = Owner().TransformPoint({center + _deviationCut, 0});
    // With a mirrored x, corners (1,-1) and (-1,1) still give the box from (-1,-1) to (1,1). The
    // comparison is strict, so a point on the edge is outside and a zero deviation leaves no zone.
    return glm::all(glm::lessThan(glm::min(a, b), point)) && glm::all(glm::lessThan(point, glm::max(a, b)));
}

void FlashCut::FlashCutActive() {
    Log::Info("Cut Complete!");
    // Without pieces the sprite stays visible, as nothing could take its place.
    if (_pieceList.empty()) {
        return;
    }
    RequireComponent<SpriteRenderer>().SetEnabled(false);
    for (const PieceInfo& piece : _pieceList) {
        piece.transform->SetActive(true);
        // `moveTo` holds only x and y; z comes from this object, so the pieces end at its depth.
        Tweens::Move(*piece.transform, {piece.moveTo, Owner().Position().z}, _timeAnimation)
            .SetEase(Ease::Linear)
            .AddOwner(*this);
    }
}

void FlashCut::OnTriggerLeave(Collider& other) {
    if (other.Owner().Tag() == Settings::KnifeTag) {
        // Otherwise the next entry would measure its stroke from where the knife last was, and
        // could cut at once.
        _lastCut.reset();
    }
}
