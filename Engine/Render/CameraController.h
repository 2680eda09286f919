#pragma once

#include <memory>
#include <vector>

#include "Engine/Content/Asset.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// A kind of camera shake, as a configuration asset.
class ShakePreset : public Asset {
public:
    static void Describe(TypeBuilder<ShakePreset>& type);

    Vector2 strength{0.15f};  ///< World units at the start; it dies away.
    float duration = 0.3f;    ///< Seconds.
    float frequency = 14;     ///< Swings a second.
};

/// Has a say in each movement of a `CameraController`.
class ICameraPositionHook {
public:
    virtual ~ICameraPositionHook() = default;

    /// Hooks are asked from the lowest order up.
    virtual int HookOrder() const = 0;

    /// Answers the movement to make instead of `delta`.
    virtual Vector3 AdjustDelta(float deltaTime, Vector3 delta) = 0;
};

/// Shakes the camera on its object, and makes it follow targets. Fields: "shakePresets", "smoothTime".
class CameraController : public Component {
public:
    static void Describe(TypeBuilder<CameraController>& type);

    /// That of the main camera, which gets one if it has none.
    static CameraController& Main();

    /// Null plays the first of "shakePresets", or a light shake when there are none. Shakes add up.
    void Shake(const std::shared_ptr<ShakePreset>& preset = nullptr);
    bool IsShaking() const { return !_shakes.empty(); }

    /// The camera heads for the mean of its targets, weighted on each axis by their influences. A target's influence
    /// grows from nothing over `duration` seconds.
    void AddTarget(SceneObject& target, Vector2 influence = Vector2(1), float duration = 0,
                   Vector2 offset = Vector2(0));
    void RemoveAllTargets() { _targets.clear(); }
    bool HasTarget(const SceneObject& target) const;
    int TargetCount() const;

    /// Jumps to the targets, as far as the hooks allow.
    void CenterOnTargets();

    /// Follows the targets for that long. Whoever gives it targets steps it; only shakes run by themselves.
    void Move(float deltaTime);

    /// Adding a hook twice adds it once. It must be removed before it goes.
    void AddPositionHook(ICameraPositionHook& hook);
    void RemovePositionHook(ICameraPositionHook& hook);

protected:
    void OnLateUpdate() override;

private:
    struct Target {
        Ref<SceneObject> object;
        Vector2 influence;  ///< A weight on each axis, 0 to 1 or more.
        Vector2 offset;     ///< World units from the target's position.
        float duration;     ///< Seconds for the influence to grow to its whole.
        float age = 0;      ///< Seconds, as given to `Move`.
    };

    struct RunningShake {
        std::shared_ptr<ShakePreset> preset;
        float age = 0;  ///< Game seconds.
    };

    Vector2 Goal() const;
    void Approach(float share, float deltaTime);

    std::vector<std::shared_ptr<ShakePreset>> _shakePresets;
    float _smoothTime = 0.15f;  ///< Seconds to cover about two thirds of the way; 0 follows rigidly.
    std::vector<Target> _targets;
    std::vector<RunningShake> _shakes;
    std::vector<ICameraPositionHook*> _hooks;
};

}  // namespace Engine
