/*
 * Moves a camera's object towards a weighted mean of targets, and separately shakes its picture.
 * `Move` ages the targets and has `Approach` cover a share of the way to `Goal`, after the hooks
 * have adjusted the step in turn. Shakes advance in the late update and touch only the camera's
 * shake offset, so that they never disturb the position being followed.
 */
#include "Engine/Render/CameraController.h"

#include <numbers>

#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"

namespace Engine {
namespace {

Vector2 ShakeOffsetAt(const ShakePreset& preset, float age) {
    // The axes swing at different rates, so that the path does not look like a line or a circle.
    const float phase = age * preset.frequency * 2 * std::numbers::pi_v<float>;
    // The swing fades linearly: halfway through the duration, half the strength is left.
    return preset.strength * Vector2(std::sin(phase), std::cos(phase * 0.77f)) * (1 - age / preset.duration);
}

}  // namespace

void ShakePreset::Describe(TypeBuilder<ShakePreset>& type) {
    type.Base<Asset>()
        .Field("strength", &ShakePreset::strength)
        .Field("duration", &ShakePreset::duration)
        .Field("frequency", &ShakePreset::frequency);
}

void CameraController::Describe(TypeBuilder<CameraController>& type) {
    type.Base<Component>()
        .Field("shakePresets", &CameraController::_shakePresets)
        .Field("smoothTime", &CameraController::_smoothTime);
}

CameraController& CameraController::Main() {
    return Camera::Main().Owner().GetOrAddComponent<CameraController>();
}

void CameraController::Shake(const std::shared_ptr<ShakePreset>& preset) {
    // The condition groups as `(preset || empty) ? preset : front`, so null remains only if there
    // is nothing to choose, and a default preset then steps in.
    const auto chosen = preset || _shakePresets.empty() ? preset : _shakePresets.front();
    _shakes.push_back({chosen ? chosen : std::make_shared<ShakePreset>()});
}

void CameraController::AddTarget(SceneObject& target, Vector2 influence, float duration, Vector2 offset) {
    _targets.push_back({target, influence, offset, duration});
}

bool CameraController::HasTarget(const SceneObject& target) const {
    return std::ranges::any_of(_targets, [&](const Target& it) { return it.object == &target; });
}

int CameraController::TargetCount() const {
    return static_cast<int>(std::ranges::count_if(_targets, [](const Target& it) { return it.object.Get(); }));
}

void CameraController::CenterOnTargets() {
    Approach(1, 0);
}

void CameraController::Move(float deltaTime) {
    std::erase_if(_targets, [](const Target& target) { return !target.object; });
    for (Target& target : _targets) {
        target.age += deltaTime;
    }
    // The exponential makes two half steps cover as much as one whole step towards a still goal; a
    // step as long as the smooth time covers about 63%.
    Approach(_smoothTime > 0 ? 1 - std::exp(-deltaTime / _smoothTime) : 1, deltaTime);
}

void CameraController::AddPositionHook(ICameraPositionHook& hook) {
    RemovePositionHook(hook);
    _hooks.insert(std::ranges::upper_bound(_hooks, hook.HookOrder(), {}, &ICameraPositionHook::HookOrder), &hook);
}

void CameraController::RemovePositionHook(ICameraPositionHook& hook) {
    std::erase(_hooks, &hook);
}

void CameraController::OnLateUpdate() {
    // The update in which the last shake ends still runs to the end and writes a zero offset, so
    // nothing is left to reset here.
    if (_shakes.empty()) {
        return;
    }
    Vector2 offset{0};
    for (RunningShake& shake : _shakes) {
        shake.age += Time::Delta();
        if (shake.age < shake.preset->duration) {
            offset += ShakeOffsetAt(*shake.preset, shake.age);
        }
    }
    std::erase_if(_shakes, [](const RunningShake& shake) { return shake.age >= shake.preset->duration; });
    RequireComponent<Camera>().SetShakeOffset(offset);
}

Vector2 CameraController::Goal() const {
    const Vector2 here = Owner().Position();
    Vector2 pull{0};
    Vector2 weights{0};
    for (const Target& target : _targets) {
        if (target.object) {
            // A duration of 0 gives the full influence at once, without dividing by it.
            const Vector2 weight = target.influence * (target.age < target.duration ? target.age / target.duration : 1);
            pull += (Vector2(target.object->Position()) + target.offset - here) * weight;
            weights += weight;
        }
    }
    // Weights that sum to less than 1 are not scaled up: one target 10 units away with influence
    // 0.5 pulls by 5, while two with influence 1 at 4 and 8 units pull by 12 / 2 = 6.
    return here + pull / glm::max(weights, 1.0f);
}

void CameraController::Approach(float share, float deltaTime) {
    Vector3 delta((Goal() - Vector2(Owner().Position())) * share, 0);
    // The loop runs over a copy, so that a hook may add or remove hooks without invalidating it.
    for (ICameraPositionHook* hook : std::vector(_hooks)) {
        delta = hook->AdjustDelta(deltaTime, delta);
    }
    Owner().SetPosition(Owner().Position() + delta);
}

}  // namespace Engine
