/*
 * Checks that work out their answer from the scene each time they are asked and store nothing
 * between calls. A check that was completed can therefore fall back when its object moves or its
 * entity changes.
 */
#include "Assets/Scripts/Level/Results/ResultKinds.h"

#include <algorithm>

#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Level/Entities/BaseEntity.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider.h"

using namespace Engine;

namespace GamePlay::Activity {

void ReadyResult::Describe(TypeBuilder<ReadyResult>& type) {
    type.Base<Result>()
        .Field("readyResult", &ReadyResult::readyResult)
        .Field("notReadyResult", &ReadyResult::notReadyResult);
}

EResult ReadyResult::GetResult() {
    if (!RequireComponent<BaseEntity>().IsReady()) {
        return notReadyResult;
    }
    Log::Info("{}", Owner().Name());
    return readyResult;
}

EResult Same::GetResult() {
    const auto inside = LevelView::Current().GetTouchedObjects(RequireComponent<Collider>());
    const auto typeOf = [](const Ref<SceneObject>& object) {
        return object->RequireComponent<BaseEntity>().EntityType();
    };
    // Looks for two neighbours of different type; finding none means that all are equal. Types A,
    // A, B fail at the second pair. The size test is needed because an empty or single-item list
    // has no pair and would pass.
    return CompletedIf(inside.size() >= 2 &&
                       std::ranges::adjacent_find(inside, std::not_equal_to(), typeOf) == inside.end());
}

void TargetLocalPosition::Describe(TypeBuilder<TargetLocalPosition>& type) {
    type.Base<Result>()
        .Field("_radius", &TargetLocalPosition::_radius)
        .Field("targetX", &TargetLocalPosition::targetX)
        .Field("targetY", &TargetLocalPosition::targetY)
        .Field("targetZ", &TargetLocalPosition::targetZ)
        .Field("X", &TargetLocalPosition::X)
        .Field("Y", &TargetLocalPosition::Y)
        .Field("Z", &TargetLocalPosition::Z);
}

EResult TargetLocalPosition::GetResult() {
    // Each flagged axis is tested by itself: with X at 2 and a radius of 0.1, 2.05 passes and 2.2
    // does not. Axes without a flag pass, so with no flag set the check is completed at once.
    const Vector3 miss = glm::abs(Owner().LocalPosition() - Vector3(X, Y, Z));
    return CompletedIf((!targetX || miss.x <= _radius) && (!targetY || miss.y <= _radius) &&
                       (!targetZ || miss.z <= _radius));
}

void TargetRotation::Describe(TypeBuilder<TargetRotation>& type) {
    type.Base<Result>().Field("targetRotation", &TargetRotation::targetRotation);
}

EResult TargetRotation::GetResult() {
    Vector3 miss = Owner().LocalEulerAngles();
    for (int axis = 0; axis < 3; ++axis) {
        // Takes the shortest way round, so 359 against 1 is 2 degrees off and not 358.
        miss[axis] = Math::DeltaAngle(miss[axis], targetRotation[axis]);
    }
    // The three misses count together: 0.8 degrees off on two axes gives about 1.13 and fails.
    return CompletedIf(glm::length(miss) <= 1);
}

void TargetTransform::Describe(TypeBuilder<TargetTransform>& type) {
    type.Base<TargetRotation>().Field("targetPosition", &TargetTransform::targetPosition);
}

EResult TargetTransform::GetResult() {
    // The position is compared in world space, while the inherited angle test uses local angles,
    // so a turned parent affects the two differently.
    return glm::distance(Owner().Position(), targetPosition) < 0.1f ? TargetRotation::GetResult() : EResult::NotSet;
}

}  // namespace GamePlay::Activity
