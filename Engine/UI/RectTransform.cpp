/*
 * Works out a UI rectangle from its parent's rectangle, its margin, anchors, pivot and size, and
 * keeps it up to date. The setters of anchors, pivot and size end in Place, which shifts the
 * object along with its anchor point, stores the new rectangle and goes on to the rectangles below
 * if it changed. LocalRect places on demand, so a child can ask its parent before the parent's
 * creation hook has run. The screen queries take the stored rectangle through the object's
 * transform.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Input/Handlers.h"
#include "Engine/UI/LayoutGroup.h"

namespace Engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Base<Component>()
        .Field("anchor", &RectTransform::_anchors)
        .Field("pivot", &RectTransform::_pivot)
        .Field("size", &RectTransform::_sizeDelta)
        .Field("margin", &RectTransform::_margin)
        .Field("_anchorPoint", &RectTransform::_anchorPoint);  // For copies of objects that have been placed.
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // An unset pivot follows the anchors, so it is fixed at its present value before they change.
    _pivot = Pivot();
    _anchors = {min, max};
    Place();
}

void RectTransform::SetPivot(Vector2 pivot) {
    _pivot = pivot;
    Place();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    _sizeDelta = sizeDelta;
    Place();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Owner().SetLocalPosition({_anchorPoint + position, Owner().LocalPosition().z});
}

void RectTransform::SetSize(Vector2 size) {
    // With anchors that span 300 units, a wanted size of 140 is stored as -160.
    SetSizeDelta(size - AnchorBox().Size());
}

const Rect& RectTransform::LocalRect() const {
    if (!_placed) {
        const_cast<RectTransform*>(this)->Place();  // Asked before its own creation hook.
    }
    return _rect;
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const auto [min, max] = LocalRect();
    const auto corner = [&](float x, float y) { return Owner().TransformPoint({x, y, 0}); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

Rect RectTransform::ScreenBounds() const {
    const auto corners = WorldCorners();
    Rect bounds{corners[0], corners[0]};
    for (const Vector2 corner : corners) {
        bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    }
    return bounds;
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    return Owner().InverseTransformPoint({screenPoint, 0});
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    // The bounds rule out a rectangle scaled to nothing, for which every point would map to the pivot.
    const Rect bounds = ScreenBounds();
    return bounds.Size().x > 0 && bounds.Size().y > 0 && LocalRect().Contains(ScreenToLocal(screenPoint));
}

void RectTransform::OnCreated() {
    Place();
}

void RectTransform::OnParentChanged() {
    if (_placed && _parent != Owner().Parent()) {
        _anchorPoint = AnchorPointIn(AnchorBox());  // The object stays where the change of parent has put it.
        // Place now finds the anchor point unchanged and leaves the position alone.
        Place();
    }
}

Rect RectTransform::AnchorBox() const {
    const SceneObject* parent = Owner().Parent();
    const auto* outer = parent ? parent->GetComponentInParent<RectTransform>() : nullptr;
    const Rect room = outer ? _margin.Shrink(outer->LocalRect()) : Rect();
    return {room.min + room.Size() * _anchors.min, room.min + room.Size() * _anchors.max};
}

void RectTransform::Place() {
    const Rect box = AnchorBox();
    if (const Vector2 anchorPoint = AnchorPointIn(box); anchorPoint != _anchorPoint) {
        // Read while the old anchor point still holds: if that goes from 100 to 150, an object at
        // 140 keeps its offset of 40 and lands at 190.
        const Vector2 position = AnchoredPosition();
        _anchorPoint = anchorPoint;
        SetAnchoredPosition(position);
    }
    _parent = Owner().Parent();

    const Vector2 size = box.Size() + SizeDelta();
    // The pivot is the origin: 140 by 156 with pivot (0, 1) spans x from 0 to 140 and y from -156
    // to 0.
    const Rect old = std::exchange(_rect, {-size * Pivot(), size * (1.0f - Pivot())});
    // Set before the children are placed, because they ask for this LocalRect, which would
    // otherwise call Place again.
    const bool wasPlaced = std::exchange(_placed, true);
    if (!wasPlaced || _rect != old) {
        PlaceChildren(Owner());
        LayoutGroup::Invalidate(Owner());
    }
    // A new pivot alone moves the rectangle without resizing it, and is not reported.
    if (wasPlaced && _rect.Size() != old.Size() && Owner().IsActive()) {
        Handlers<IRectChangeHandler>(Owner()).ForEachEnabled(&IRectChangeHandler::OnRectChanged);
    }
}

void RectTransform::PlaceChildren(const SceneObject& parent) {
    for (const SceneObject* child : parent.Children()) {
        if (auto* rect = child->GetComponent<RectTransform>()) {
            rect->Place();
        } else {
            // AnchorBox looks past objects without a rectangle, so the walk down must do so too.
            PlaceChildren(*child);
        }
    }
}

}  // namespace Engine
