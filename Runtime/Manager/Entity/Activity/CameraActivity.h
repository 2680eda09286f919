#pragma once

#include <functional>

#include "Engine/Render/CameraController.h"
#include "Runtime/Manager/Entity/IActivity.h"

namespace Zorvane {

/// Has the camera follow a target in the world's time, if wanted within a boundary.
class CameraActivity final : public IActivity, private Engine::ICameraPositionHook {
public:
    /// While `targetCallback` answers null, the camera stays where it is.
    CameraActivity(Engine::CameraController& camera, std::function<Engine::SceneObject*()> targetCallback)
        : _camera(camera), _targetCallback(std::move(targetCallback)) {}
    CameraActivity(const CameraActivity&) = delete;
    ~CameraActivity() override { ClearBoundary(); }

    /// The box that the camera's own position stays in.
    void SetBoundary(const Engine::Bounds& bounds);

    /// Keeps the view on a board of cells, whose centres lie at whole numbers from 0 up, and a margin round it.
    void SetBoundary(float width, float height, float offsetX, float offsetY);
    void ClearBoundary();

    void ProcessUpdate(float delta) override;

private:
    int HookOrder() const override { return 1234; }
    Engine::Vector3 AdjustDelta(float deltaTime, Engine::Vector3 delta) override;

    Engine::Ref<Engine::CameraController> _camera;
    std::function<Engine::SceneObject*()> _targetCallback;
    Engine::Bounds _bounds;
};

}  // namespace Zorvane
