#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Skeleton/SkeletonData.h"

namespace Engine {

/// One figure made from skeleton data: its pose, what its slots show, and its skin.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *_data; }

    const Skin& GetSkin() const { return _skin; }
    void SetSkin(Skin skin) { _skin = std::move(skin); }

    /// Negative mirrors it.
    float ScaleX() const { return _scaleX; }
    void SetScaleX(float scale) { _scaleX = scale; }

    void SetToSetupPose();
    void SetSlotsToSetupPose();

    /// Poses the bones and slots that the animation has keys for.
    void Apply(const KeyedAnimation& animation, float time);

    /// By bone.
    const std::vector<BonePose>& Pose() const { return _pose; }
    /// Takes the pose part of the way back to `earlier`: all the way at a progress of 0.
    void MixFrom(const std::vector<BonePose>& earlier, float progress);

    /// From a bone's space to that of the skeleton's object.
    Matrix4 BoneMatrix(std::size_t bone) const;

    /// Null for a slot that shows nothing.
    const Sprite* Picture(std::size_t slot) const;

private:
    std::shared_ptr<const SkeletonData> _data;
    std::vector<BonePose> _pose;
    std::vector<const std::string*> _attachments;  ///< By slot, pointing into the data.
    Skin _skin;
    float _scaleX = 1;  ///< A factor on the x of the whole skeleton; -1 mirrors it.
};

}  // namespace Engine
