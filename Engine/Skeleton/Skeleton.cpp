/*
 * Holds the current pose of a figure and turns it into bone matrices and slot pictures. A frame
 * starts from the setup pose, lets animations overwrite the bones and slots they have keys for,
 * and may then blend the bones towards an earlier pose. Bone values are relative to the parent
 * bone until BoneMatrix combines them.
 */
#include "Engine/Skeleton/Skeleton.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

namespace Engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : _data(std::move(data)), _pose(_data->Bones().size()), _attachments(_data->Slots().size()) {
    SetToSetupPose();
}

void Skeleton::SetToSetupPose() {
    std::ranges::transform(_data->Bones(), _pose.begin(), &SkeletonData::Bone::setup);
    SetSlotsToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    // Points at the data's own strings, which the shared data pointer keeps alive.
    std::ranges::transform(_data->Slots(), _attachments.begin(), [](const auto& slot) { return &slot.attachment; });
}

void Skeleton::Apply(const KeyedAnimation& animation, float time) {
    for (const auto& timeline : animation.bones) {
        // Keys are offsets from the setup pose, not from the current one, so a later animation
        // replaces an earlier one instead of adding to it. A setup rotation of 30 with a key of 15
        // gives 45.
        const BonePose& setup = _data->Bones().at(timeline.bone).setup;
        BonePose& pose = _pose[timeline.bone];
        const Vector2 value = timeline.At(time);
        switch (timeline.channel) {
            case KeyedAnimation::Channel::Move:
                pose.position = setup.position + value;
                break;
            case KeyedAnimation::Channel::Rotate:
                pose.rotation = setup.rotation + value.x;
                break;
            case KeyedAnimation::Channel::Scale:
                pose.scale = setup.scale * value;
                break;
        }
    }
    for (const auto& timeline : animation.slots) {
        // Finds the first key later than the time; the one before it holds. With keys at 0 and
        // 0.5, time 0.5 takes the second. Before the first key the slot keeps what it has. The
        // keys must be sorted by time.
        const auto next = std::ranges::upper_bound(timeline.keys, time, {}, &KeyedAnimation::SlotKey::time);
        if (next != timeline.keys.begin()) {
            _attachments.at(timeline.slot) = &next[-1].attachment;
        }
    }
}

void Skeleton::MixFrom(const std::vector<BonePose>& earlier, float progress) {
    for (std::size_t bone = 0; bone < _pose.size(); ++bone) {
        const BonePose& from = earlier.at(bone);
        BonePose& pose = _pose[bone];
        pose = {Math::Lerp(from.position, pose.position, progress),
                from.rotation + Math::DeltaAngle(from.rotation, pose.rotation) * progress,
                Math::Lerp(from.scale, pose.scale, progress)};
    }
}

Matrix4 Skeleton::BoneMatrix(std::size_t bone) const {
    const BonePose& pose = _pose.at(bone);
    const auto parent = _data->Bones()[bone].parent;
    // The mirroring factor enters once, at the root of the parent chain, and so reaches the bones
    // below it.
    Matrix4 matrix = parent ? BoneMatrix(*parent) : glm::scale(Matrix4(1), Vector3(_scaleX, 1, 1));
    matrix = glm::translate(matrix, Vector3(pose.position, 0));
    matrix = glm::rotate(matrix, glm::radians(pose.rotation), Vector3(0, 0, 1));
    return glm::scale(matrix, Vector3(pose.scale, 1));
}

const Sprite* Skeleton::Picture(std::size_t slot) const {
    // The figure's own skin comes first, and the default skin fills in names that it lacks.
    for (const Skin* skin : {&_skin, &_data->DefaultSkin()}) {
        if (const auto found = skin->pictures.find(*_attachments.at(slot)); found != skin->pictures.end()) {
            return found->second.get();
        }
    }
    return nullptr;
}

}  // namespace Engine
