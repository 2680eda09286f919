#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {

/// One value of one object, which passes through evenly spaced "values" while a state plays.
struct AnimationTrack {
    /// `X` and `Y` are offsets from where the object would be; the others replace its value. `Alpha` is that of its
    /// canvas group.
    enum class Property { Scale, ScaleX, ScaleY, Rotation, X, Y, Alpha };

    static void Describe(TypeBuilder<AnimationTrack>& type);

    std::string target;  ///< A path from the animator's object; empty for that object itself.
    Property property = Property::Scale;
    std::vector<float> values;  ///< A single one is reached from the current value.
    bool smooth = true;         ///< Eases in and out of every value. Off for a steady spin.
};

/// One named state of an `AnimatorController`: what its tracks do over how long.
struct AnimatorState {
    static void Describe(TypeBuilder<AnimatorState>& type);

    float duration = 0.25f;  ///< Game seconds.
    bool loop = false;
    std::vector<AnimationTrack> tracks;
};

/// The states that an `Animator` can play.
///
///     {"initial": "Open", "states": {
///       "Open": {"duration": 0.3, "tracks": [{"property": "Scale", "values": [0.5, 1.06, 1]}]},
///       "Close": {"duration": 0.2, "tracks": [{"property": "Scale", "values": [0]}]}}}
class AnimatorController : public Asset {
public:
    static void Describe(TypeBuilder<AnimatorController>& type);

    std::string initial;  ///< Played whenever the animator is enabled; may be empty.
    std::map<std::string, AnimatorState, std::less<>> states;

private:
    void Check() const;
};

/// Plays one named state of its "controller" (a path, or written in place) at a time, and holds its last pose.
class Animator : public Component {
public:
    static void Describe(TypeBuilder<Animator>& type);

    const std::shared_ptr<AnimatorController>& Controller() const { return _controller; }
    void SetController(std::shared_ptr<AnimatorController> controller);

    bool HasState(std::string_view state) const;

    /// Starts the state from its beginning. One that the controller lacks is an error.
    void Play(std::string_view state);
    bool IsPlaying() const { return _state != nullptr; }

protected:
    void OnEnabled() override;
    void OnUpdate() override;

private:
    struct Binding {
        const AnimationTrack* track;
        Ref<SceneObject> target;
        float start;  ///< The target's value when the state began, in the track's units.
    };

    void PlayInitial();
    void Pose(float progress);
    float Read(SceneObject& target, const AnimationTrack& track);
    void Write(SceneObject& target, const AnimationTrack& track, float value);

    std::shared_ptr<AnimatorController> _controller;
    std::string _stateName;
    const AnimatorState* _state = nullptr;
    std::vector<Binding> _bindings;
    std::map<std::string, Vector2> _offsets;  ///< How far each target has been shifted, by path.
    float _time = 0;                          ///< Game seconds into the state.
};

}  // namespace Engine
