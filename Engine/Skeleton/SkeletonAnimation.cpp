/*
 * Plays skeleton data on a scene object and carries chosen child objects along with its bones. The
 * skeleton and its animation state are built on first use, whether through an accessor or the late
 * update. Each update poses the skeleton first and then moves the riders, since their places are
 * worked out from the new bone matrices.
 */
#include "Engine/Skeleton/SkeletonAnimation.h"

#include <cmath>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace Engine {
namespace {

/// Taken from the y axis, which mirroring leaves upright.
float DegreesOf(const Matrix4& bone) {
    // A turn by an angle takes the y axis to (-sin, cos), hence the minus: at 90 degrees the axis
    // is (-1, 0) and the result is 90.
    return glm::degrees(std::atan2(-bone[1].x, bone[1].y));
}

}  // namespace

void SkeletonAnimation::Describe(TypeBuilder<SkeletonAnimation>& type) {
    type.Base<Component>()
        .Field("skeleton", &SkeletonAnimation::_data)
        .Field("animation", &SkeletonAnimation::_startingAnimation)
        .Field("loop", &SkeletonAnimation::_loop)
        .Field("skin", &SkeletonAnimation::_startingSkin)
        .Field("riders", &SkeletonAnimation::_riders)
        .Validate(&SkeletonAnimation::Validate);
}

void SkeletonAnimation::Validate() const {
    if (!_data) {
        throw std::invalid_argument("A skeleton animation needs a skeleton");
    }
    if (!_startingSkin.empty() && !_data->FindSkin(_startingSkin)) {
        throw std::invalid_argument(fmt::format("The skeleton has no skin \"{}\"", _startingSkin));
    }
    if (!_startingAnimation.empty()) {
        // Looked up for the exception that an unknown name throws.
        _data->GetAnimation(_startingAnimation);
    }
    for (const auto& [bone, riders] : _riders) {
        _data->BoneIndex(bone);
    }
}

Skeleton& SkeletonAnimation::GetSkeleton() {
    Initialize();
    return *_skeleton;
}

AnimationState& SkeletonAnimation::State() {
    Initialize();
    return *_state;
}

SkeletonRenderer& SkeletonAnimation::GetRenderer() {
    return Owner().GetOrAddComponent<SkeletonRenderer>();
}

void SkeletonAnimation::Update(float delta) {
    State().Update(delta);
    CarryRiders();
}

void SkeletonAnimation::OnLateUpdate() {
    Update(Time::Delta());
}

void SkeletonAnimation::Initialize() {
    if (_skeleton) {
        return;
    }
    Validate();
    // Set before the rest, so that the Update call below, which comes back here through State,
    // returns at the check above.
    _skeleton = std::make_shared<Skeleton>(_data);
    _state.emplace(*_skeleton);
    GetRenderer().SetSkeleton(_skeleton);
    if (const auto& atlas = _data->GetAtlasAsset()) {
        GetRenderer().GetMaterial() = atlas->PrimaryMaterial();
    }
    if (const Skin* skin = _data->FindSkin(_startingSkin)) {
        _skeleton->SetSkin(*skin);
    }
    // Must come before the first animation, because riders are measured against the setup pose.
    SeatRiders();
    if (!_startingAnimation.empty()) {
        _state->SetAnimation(0, _startingAnimation, _loop);
        // Poses at once, without advancing time, so the setup pose does not show until the next
        // late update.
        Update(0);
    }
}

void SkeletonAnimation::SeatRiders() {
    for (const auto& [name, riders] : _riders) {
        const std::size_t bone = _data->BoneIndex(name);
        const Matrix4 matrix = _skeleton->BoneMatrix(bone);
        for (const Ref<SceneObject>& rider : riders) {
            // Places are measured in the owner's space, so the rider must be its direct child; a
            // matrix with determinant 0 has no inverse.
            if (rider->Parent() != &Owner() || glm::determinant(matrix) == 0) {
                throw std::invalid_argument("A rider must be a child of the skeleton's object, on a bone with a size");
            }
            // Stores the rider relative to its bone. With the bone at 30 degrees and the rider at
            // 50, the seat keeps 20; when the bone turns to 75, CarryRiders sets 95.
            _seats.push_back({rider, bone, glm::inverse(matrix) * glm::vec4(rider->LocalPosition(), 1),
                              rider->LocalEulerAngles().z - DegreesOf(matrix)});
        }
    }
}

void SkeletonAnimation::CarryRiders() const {
    for (const Seat& seat : _seats) {
        // A rider that is gone or has moved to another parent is left alone, and is carried again
        // if it returns.
        if (seat.rider && seat.rider->Parent() == &Owner()) {
            const Matrix4 matrix = _skeleton->BoneMatrix(seat.bone);
            seat.rider->SetLocalPosition(matrix * glm::vec4(seat.position, 1));
            seat.rider->SetLocalEulerAngles({0, 0, DegreesOf(matrix) + seat.rotation});
        }
    }
}

}  // namespace Engine
