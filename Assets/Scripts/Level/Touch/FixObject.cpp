/*
 * Works out how far an object must shift to lie in the play area, and moves it there. With
 * `_bounds` the whole collider counts, otherwise only the centre of the object's own collider.
 */
#include "Assets/Scripts/Level/Touch/FixObject.h"

#include "Assets/Scripts/Level/Common/TransformComponent.h"
#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Engine/Physics/Collider.h"

using namespace Engine;

void FixObject::Describe(TypeBuilder<FixObject>& type) {
    type.Base<EntityBackgroundTrigger>()
        .Field("_startWhenAwake", &FixObject::_startWhenAwake)
        .Field("_paddingBorder", &FixObject::_paddingBorder)
        .Field("_bounds", &FixObject::_bounds)
        .Field("_whileDragging", &FixObject::_whileDragging);
}

void FixObject::Init() {
    // The flag is set even when `_startWhenAwake` is off. A drag component may call this ahead of
    // the first frame, and the later call then does nothing.
    if (!std::exchange(_initialized, true) && _startWhenAwake) {
        FixObjectOnPlayView(LevelView::Current());
    }
}

Vector2 FixObject::BoundsShift(const LevelView& levelView, Vector2 move) const {
    if (!_bounds) {
        return Vector2(0);
    }
    const Bounds bounds = _bounds->GetBounds();
    const Vector2 center = Vector2(bounds.Center()) + move;
    const Vector2 margin = Vector2(bounds.Extents()) + _paddingBorder;
    const Rect area = levelView.PlayArea();
    // The range allowed for the centre. With an area from 0 to 10, extents of 1 and padding of 0.5
    // it runs from 1.5 to 8.5, so a centre that would reach 10 gets a shift of -1.5.
    const Rect inside{area.min + margin, area.max - margin};
    // A collider too large for the area has no valid range, and a clamp needs its minimum below
    // its maximum, so it is left where it is.
    if (inside.Size().x < 0 || inside.Size().y < 0) {
        return Vector2(0);
    }
    return glm::clamp(center, inside.min, inside.max) - center;
}

void FixObject::FixObjectOnPlayView(const LevelView& levelView) {
    if (_bounds) {
        const Vector3 shift(BoundsShift(levelView, Vector2(0)), 0);
        TransformComponent::Of(Owner()).SetPosition(Owner().Position() + shift, Owner().Name());
        return;
    }
    const Vector2 center = RequireComponent<Collider>().GetBounds().Center();
    const Rect area = levelView.PlayArea();
    const Rect padded{area.min + _paddingBorder, area.max - _paddingBorder};
    // The padding matters only once the centre is outside. With an area from 0 to 10 and padding
    // of 0.5, a centre at 9.8 stays, while one at 10.2 is brought back to 9.5.
    if (area.Contains(center) || padded.Size().x < 0 || padded.Size().y < 0) {
        return;
    }
    const Vector3 shift(glm::clamp(center, padded.min, padded.max) - center, 0);
    TransformComponent::Of(Owner()).SetPosition(Owner().Position() + shift, Owner().Name());
}
