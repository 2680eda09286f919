#pragma once

#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

/// Cuts off what is below its object at the edges of its rectangle, for the eye and for the pointer.
class RectClip : public Component {};

/// A clipped window on a larger child, which is moved by dragging, flinging and the wheel and springs back at its ends.
///
///     "ScrollView": {"content": "./Content"},
///     "children": {"Content": {"RectTransform": {"anchor": "StretchTop"}, "VerticalLayout": {"fitHeight": true}}}
///
/// It scrolls up and down, or sideways with "horizontal": true. Code may move the content too.
class ScrollView : public RectClip, public IPressHandler, public IDragHandler, public IWheelHandler {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    RectTransform& Content() const { return *_content; }

    /// Moves the content at once, so that `target`, which lies in it, is as near the middle as the ends allow.
    void CenterOn(const RectTransform& target);
    void StopMovement();
    bool IsMoving() const;

    void OnPressed(const PointerEvent& event) override;
    float DragThreshold() const override;
    void OnDragStarted(const PointerEvent& event) override;
    void OnDragged(const PointerEvent& event) override;
    void OnDragEnded(const PointerEvent& event) override;
    void OnWheel(Vector2 notches) override;

protected:
    void OnLateUpdate() override;
    void OnDisabled() override;

private:
    void CheckContent() const;
    int Axis() const { return _horizontal ? 0 : 1; }

    // The content's place along the axis, in the view's units.
    float Offset() const;
    void SetOffset(float offset);
    /// The nearest offset that leaves no gap at either end.
    float Limit(float offset) const;
    float ToLocal(Vector2 screenPoint) const;
    void Coast(float seconds);

    Ref<RectTransform> _content;
    bool _horizontal = false;
    bool _dragging = false;
    float _grip = 0;        ///< The content's local units: the offset less the finger's place, when the drag began.
    float _velocity = 0;    ///< The content's local units a second.
    float _lastOffset = 0;  ///< The content's local units, last frame.
};

}  // namespace Engine
