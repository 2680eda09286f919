/*
 * Follows the target that a callback names and limits the camera's movement to a box.
 * ProcessUpdate sets the target and moves the controller; AdjustDelta, registered as a position
 * hook, trims a movement so that it ends inside.
 */
#include "Runtime/Manager/Entity/Activity/CameraActivity.h"

#include "Engine/Render/Camera.h"

using namespace Engine;

namespace Zorvane {

void CameraActivity::SetBoundary(const Bounds& bounds) {
    _bounds = bounds;
    _camera->AddPositionHook(*this);
}

void CameraActivity::SetBoundary(float width, float height, float offsetX, float offsetY) {
    const Vector2 board(width, height);
    const Vector2 view = _camera->RequireComponent<Camera>().View().Size();
    const Vector2 center = (board - 1.0f) / 2.0f;
    // A board 10 wide, seen 6 wide without offset, has centre 4.5 and extent 2, so the camera
    // ranges from 2.5 to 6.5. A view larger than the board gives extent 0 and pins the camera to
    // the centre.
    const Vector2 extents = (glm::max(board + 2.0f * Vector2(offsetX, offsetY), view) - view) / 2.0f;
    SetBoundary({Vector3(center - extents, 0), Vector3(center + extents, 0)});
}

void CameraActivity::ClearBoundary() {
    if (_camera) {
        _camera->RemovePositionHook(*this);
    }
}

void CameraActivity::ProcessUpdate(float delta) {
    SceneObject* target = _targetCallback();
    if (!target) {
        return;
    }
    if (!_camera->HasTarget(*target)) {
        // Read before the targets are cleared, as only a camera that had none is centred at once.
        const bool isFirst = _camera->TargetCount() == 0;
        _camera->RemoveAllTargets();
        _camera->AddTarget(*target);
        if (isFirst) {
            _camera->CenterOnTargets();
        }
    }
    _camera->Move(delta);
}

Vector3 CameraActivity::AdjustDelta(float, Vector3 delta) {
    const Vector3 position = _camera->Owner().LocalPosition();
    // Only x and y are clamped. A camera outside the box is brought back in even by a zero delta.
    return {Vector2(glm::clamp(position + delta, _bounds.min, _bounds.max) - position), delta.z};
}

}  // namespace Zorvane
