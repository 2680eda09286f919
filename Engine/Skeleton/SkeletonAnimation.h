#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Skeleton/AnimationState.h"
#include "Engine/Skeleton/SkeletonRenderer.h"

namespace Engine {

/// An animated skeleton in the scene (SkeletonData.h describes its file). While enabled it advances every frame;
/// disable it to step it by hand. It adds a renderer to its object when the template has none.
///
///     "SkeletonRenderer": {"sortingLayer": "GamePlay", "order": 2},
///     "SkeletonAnimation": {"skeleton": "./cat.json", "animation": "idle", "riders": {"Neck": ["./Bow"]}}
///
/// Riders are children of its object, placed for the set-up pose, that move and turn with a bone.
class SkeletonAnimation : public Component {
public:
    static void Describe(TypeBuilder<SkeletonAnimation>& type);

    /// Can be asked of a template, too.
    const std::shared_ptr<SkeletonData>& Data() const { return _data; }

    /// These three can be used before the creation hook has run.
    Skeleton& GetSkeleton();
    AnimationState& State();
    SkeletonRenderer& GetRenderer();

    /// Advances the animations and shows the new pose.
    void Update(float delta);

protected:
    void OnCreated() override { Initialize(); }
    void OnLateUpdate() override;

private:
    struct Seat {
        Ref<SceneObject> rider;
        std::size_t bone;  ///< An index into the skeleton's bones.
        Vector3 position;  ///< In the bone's space.
        float rotation;    ///< Degrees more than the bone's.
    };

    void Validate() const;
    /// Does nothing the second time.
    void Initialize();
    void SeatRiders();
    void CarryRiders() const;

    std::shared_ptr<SkeletonData> _data;
    std::string _startingAnimation;  ///< On track 0; empty for none.
    bool _loop = true;
    std::string _startingSkin;
    std::map<std::string, std::vector<Ref<SceneObject>>> _riders;

    std::shared_ptr<Skeleton> _skeleton;
    std::optional<AnimationState> _state;
    std::vector<Seat> _seats;
};

}  // namespace Engine
