#include "Assets/Scripts/Level/Touch/FixObject.h"

#include "Assets/Scripts/Level/Common/TransformComponent.h"
#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Engine/Physics/Collider.h"

using namespace Engine;

void FixObject::Describe(TypeBuilder<FixObject>& type) {
    type.Base<EntityBackgroundTrigger>()
        .Field("_startWhenAwake", &FixObject::_startWhenAwake)
        .Field("_paddingBorder", &FixObject::_paddingBorder);
}

void FixObject::Init() {
    if (!std::exchange(_initialized, true) && _startWhenAwake) {
        FixObjectOnPlayView(LevelView::Current());
    }
}

void FixObject::FixObjectOnPlayView(const LevelView& levelView) {
    const Vector2 center = RequireComponent<Collider>().GetBounds().Center();
    const Rect area = levelView.PlayArea();
    const Rect padded{area.min + _paddingBorder, area.max - _paddingBorder};
    if (area.Contains(center) || padded.Size().x < 0 || padded.Size().y < 0) {
        return;
    }
    const Vector3 shift(glm::clamp(center, padded.min, padded.max) - center, 0);
    TransformComponent::Of(Owner()).SetPosition(Owner().Position() + shift, Owner().Name());
}
