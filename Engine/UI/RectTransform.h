#pragma once

#include <array>
#include <optional>

#include "Engine/Scene/Component.h"
#include "Engine/UI/Anchors.h"

namespace Engine {

/// For a component that wants to know when the rectangle of its object changes size.
class IRectChangeHandler {
public:
    virtual ~IRectChangeHandler() = default;

    virtual void OnRectChanged() = 0;
};

/// A UI object's rectangle, in canvas units with y up.
///
///     "position": [40, -40], "RectTransform": {"anchor": "TopLeft", "size": [140, 156]}
///     "RectTransform": {"anchor": "Stretch", "margin": [60, 60, 60, 100]}
///
/// The object's position is that of the pivot, and a template gives it from the anchor. The object may be moved,
/// turned, scaled and tweened like any other; the rectangle only shifts it when its anchor point moves.
/// - "anchor": see `Anchors`; the parent's centre by default.
/// - "pivot": by default the middle of the anchors, so that a "TopLeft" rectangle hangs by its top left corner.
/// - "size": along a stretched axis, what is added to the span of the anchors. Left out, an unstretched image or text
///   takes its natural size.
/// - "margin": `Insets` taken off the parent's rectangle first.
///
/// An object without a rectangle passes its parent's on to its children.
class RectTransform : public Component {
public:
    static void Describe(TypeBuilder<RectTransform>& type);

    Vector2 AnchorMin() const { return _anchors.min; }
    Vector2 AnchorMax() const { return _anchors.max; }
    Vector2 Pivot() const { return _pivot.value_or((_anchors.min + _anchors.max) * 0.5f); }
    Vector2 SizeDelta() const { return _sizeDelta.value_or(Vector2(0)); }
    /// The pivot's offset from the anchor point.
    Vector2 AnchoredPosition() const { return Vector2(Owner().LocalPosition()) - _anchorPoint; }

    // Each of these keeps the other values above as they are, and takes effect at once.
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetSizeDelta(Vector2 sizeDelta);
    void SetAnchoredPosition(Vector2 position);

    /// The actual size, stretched or not.
    Vector2 Size() const { return LocalRect().Size(); }
    void SetSize(Vector2 size);

    /// Whether nothing has given it a size: no stretching and no "size".
    bool IsUnsized() const { return !_sizeDelta && _anchors.min == _anchors.max; }

    /// In the object's own space, whose origin is the pivot.
    const Rect& LocalRect() const;

    // On a canvas, world positions are screen pixels.

    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    Rect ScreenBounds() const;
    Vector2 ScreenToLocal(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

protected:
    void OnCreated() override;
    void OnParentChanged() override;

private:
    Rect AnchorBox() const;
    Vector2 AnchorPointIn(const Rect& anchorBox) const { return anchorBox.min + anchorBox.Size() * Pivot(); }

    /// Works out the rectangle again, and those below it if it changed.
    void Place();
    static void PlaceChildren(const SceneObject& parent);

    Anchors _anchors;
    std::optional<Vector2> _pivot;
    std::optional<Vector2> _sizeDelta;
    Insets _margin;
    Vector2 _anchorPoint{0};  ///< Canvas units: the part of the object's local position that is due to the anchors.
    Rect _rect;               ///< Canvas units, in the object's own space.
    bool _placed = false;
    const SceneObject* _parent = nullptr;  ///< The one it was placed in; only compared.
};

}  // namespace Engine
