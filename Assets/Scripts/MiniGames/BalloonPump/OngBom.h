#pragma once

#include "Assets/Scripts/Level/Entities/BaseEntity.h"
#include "Assets/Scripts/Level/Results/Result.h"

namespace GameBomBongBong {

/// A balloon pump, worked by dragging down and up on its collider, and the check that no balloon is left. A balloon
/// dies when it has grown to scale 1, and the next one comes when the finger lifts.
class OngBom final : public GamePlay::Activity::Result, public Engine::IColliderPointerHandler {
public:
    static void Describe(Engine::TypeBuilder<OngBom>& type);

    EResult GetResult() override { return CompletedIf(balloons.empty()); }

    void OnPressed() override;
    void OnDragged() override;
    void OnReleased() override { MountBalloon(); }

private:
    static constexpr float StrokeLength = 2;

    void OnFirstFrame() override;
    void MountBalloon();
    void Inflate(float distance);

    EntityList balloons;  ///< Those still to fill, the one on the pump first.
    Engine::Ref<Engine::SceneObject> head;
    Audio audioMouseDrag = Audio::Gas;

    float _maxY = StrokeLength;       ///< World units that the piston can still go down.
    Engine::Vector2 _oldPosition{0};  ///< World units: the finger at the last drag.
    bool _next = false;               ///< This press has filled a balloon, and is spent.
};

}  // namespace GameBomBongBong
