#pragma once

#include "Assets/Scripts/Level/Results/Result.h"
#include "Assets/Scripts/MiniGames/RosePlant/Flower.h"
#include "Assets/Scripts/MiniGames/RosePlant/Leaf.h"
#include "Engine/Physics/Collider.h"

namespace GameCayHoaHong {

/// The rose bush, and the check that it is fully grown. It grows a leaf a second wherever a spot is free. Only the
/// last leaf of each spot is good, so growth stops until the bad ones have been pulled off.
class CayHoaHong final : public GamePlay::Activity::Result {
public:
    static void Describe(Engine::TypeBuilder<CayHoaHong>& type);

    EResult GetResult() override { return CompletedIf(_delay <= 0); }

private:
    /// A spot is taken while a leaf's position lies in its bounds, so spots must not overlap.
    using Spots = std::vector<Engine::Ref<Engine::Collider>>;

    void OnFirstFrame() override;
    void OnUpdate() override;

    void SpawnLeaf();
    bool IsTaken(const Engine::Collider& spot) const;

    Engine::Ref<Leaf> leftLeafTemplate;
    Engine::Ref<Leaf> rightLeafTemplate;
    Spots leftSpawnPosition;
    Spots rightSpawnPosition;
    Engine::Ref<Flower> flower;
    float firstLeaf = 3;  ///< Seconds from the start to the first leaf.
    /// Shown and hidden once the first leaf has yellowed: the goal's next step.
    std::vector<Engine::Ref<Engine::SceneObject>> showOnFirstYellow;
    std::vector<Engine::Ref<Engine::SceneObject>> hideOnFirstYellow;

    Spots _hash;  ///< Of both sides.
    std::vector<Engine::Ref<Leaf>> _leaves;
    int _count = Flower::LeavesToBloom;  ///< Leaves still to grow.
    float _delay = 2;                    ///< Seconds from the last leaf to completion.
    bool _yellowSeen = false;
};

}  // namespace GameCayHoaHong
