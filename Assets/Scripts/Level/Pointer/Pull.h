#pragma once

#include "Assets/Scripts/Level/Entities/BaseEntity.h"
#include "Assets/Scripts/Level/Pointer/PointerBehaviour.h"

namespace GamePlay::Activity::Pull {

/// Something to grab and stretch. A subclass decides what a long pull does.
class PullBase : public FacingBehaviour {
public:
    static void Describe(Engine::TypeBuilder<PullBase>& type);

    /// Only its own object: other targets keep their last stretch.
    void ScaleRevert() { Owner().SetLocalScale(_originLocalScale); }

protected:
    /// In every frame of the drag, with the share of a full pull, 0..1.
    virtual void Pull(float percent) = 0;

private:
    void OnFirstFrame() override;
    void Drag() override;
    void Release() override;

    Objects targets;        ///< What stretches, from this object's starting scale. Its own object when left empty.
    float maxDistance = 3;  ///< World units: the length of a full pull.
    Engine::Vector3 extLocalScale{0, 1, 0};  ///< Scale factors added at a full pull.
    Engine::Vector3 _originLocalScale{1};    ///< Scale factors, as at the first frame.
};

/// Kills its list once it has been pulled hard for long enough, and can then be pulled no more. Letting go at full
/// stretch counts as holding on.
class PullKill final : public PullBase {
public:
    static void Describe(Engine::TypeBuilder<PullKill>& type);

private:
    void Pull(float percent) override;
    void OnUpdate() override;

    EntityList BaseEntities;
    float pullDurationToKill = 1;  ///< Seconds of pulling hard that kill.
    bool _pulling = false;
    float _duration = 1;  ///< Seconds of pulling still needed.
};

/// Squirts a few drops at each full pull. It has to be eased almost all the way back between two.
class PullMilk final : public PullBase {
public:
    static void Describe(Engine::TypeBuilder<PullMilk>& type);

private:
    void Pull(float percent) override;
    void OnUpdate() override;

    Engine::Ref<Engine::SceneObject> milkTemplate;
    Engine::Ref<Engine::SceneObject> spawnPosition;
    bool _spawn = false;
    bool _spawned = false;
};

}  // namespace GamePlay::Activity::Pull
