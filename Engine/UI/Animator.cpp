/*
 * Plays a controller's states by writing sampled track values to scene objects. `Play` resolves
 * the tracks into bindings with their starting values, then `OnUpdate` moves the clock and `Pose`
 * samples and writes each binding. When a state that does not loop ends, only `_state` is cleared,
 * so the last pose stays. `_state` and the bindings point into the controller's data, which must
 * stay alive and unchanged while they are in use.
 */
#include "Engine/UI/Animator.h"

#include <fmt/format.h>

#include "Engine/Core/Time.h"
#include "Engine/UI/CanvasGroup.h"

namespace Engine {
namespace {

using enum AnimationTrack::Property;

// For the values 0.5, 1.06, 1 there are two spans: progress 0.75 falls halfway into the second and
// gives 1.03. At progress 1 the span is held to the last one with `t` at 1, which gives the last
// value. A single value makes one span that begins at `start`.
float Sample(const AnimationTrack& track, float start, float progress) {
    const std::vector<float>& values = track.values;
    const int spans = std::max(static_cast<int>(values.size()) - 1, 1);
    const int span = std::min(Math::FloorToInt(progress * static_cast<float>(spans)), spans - 1);
    const float t = progress * static_cast<float>(spans) - static_cast<float>(span);
    const float eased = track.smooth ? glm::smoothstep(0.0f, 1.0f, t) : t;
    return values.size() == 1 ? glm::mix(start, values[0], eased) : glm::mix(values[span], values[span + 1], eased);
}

// `Scale` counts as x here, so an object with unequal scales starts from its x scale.
int AxisOf(const AnimationTrack& track) {
    return track.property == ScaleY || track.property == Y ? 1 : 0;
}

}  // namespace

void AnimationTrack::Describe(TypeBuilder<AnimationTrack>& type) {
    type.Field("target", &AnimationTrack::target)
        .Field("property", &AnimationTrack::property)
        .Field("values", &AnimationTrack::values)
        .Field("smooth", &AnimationTrack::smooth);
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type) {
    type.Field("duration", &AnimatorState::duration)
        .Field("loop", &AnimatorState::loop)
        .Field("tracks", &AnimatorState::tracks);
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
    type.Base<Asset>()
        .Field("initial", &AnimatorController::initial)
        .Field("states", &AnimatorController::states)
        .Validate(&AnimatorController::Check);
}

// An empty `initial` is allowed. `OnUpdate` divides by the duration and `Sample` indexes the
// values, so neither may be zero or empty.
void AnimatorController::Check() const {
    if (!initial.empty() && !states.contains(initial)) {
        throw std::invalid_argument(fmt::format("there is no state \"{}\"", initial));
    }
    for (const auto& [name, state] : states) {
        const auto isEmpty = [](const AnimationTrack& track) { return track.values.empty(); };
        if (state.duration <= 0 || std::ranges::any_of(state.tracks, isEmpty)) {
            throw std::invalid_argument(fmt::format("the state \"{}\" needs a duration and values", name));
        }
    }
}

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Base<Component>().Field("controller", &Animator::_controller);
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    // The pointers into the old controller go before it may be freed. `_offsets` is kept, because
    // the targets are still shifted by those amounts.
    _state = nullptr;
    _stateName.clear();
    _bindings.clear();
    _controller = std::move(controller);
    PlayInitial();
}

bool Animator::HasState(std::string_view state) const {
    return _controller && _controller->states.contains(state);
}

void Animator::Play(std::string_view state) {
    if (!HasState(state)) {
        throw std::invalid_argument(fmt::format("The animator of {} has no state \"{}\"", Owner().Name(), state));
    }
    const AnimatorState& found = _controller->states.find(state)->second;
    // Collected apart from `_bindings`, so that a missing target throws while the state now
    // playing keeps its bindings and time.
    std::vector<Binding> bindings;
    for (const AnimationTrack& track : found.tracks) {
        SceneObject* target = Owner().Find(track.target);
        if (!target) {
            throw std::invalid_argument(fmt::format("{} has no \"{}\" to animate", Owner().Name(), track.target));
        }
        bindings.push_back({&track, target, Read(*target, track)});
    }
    _bindings = std::move(bindings);
    _stateName = state;
    _state = &found;
    _time = 0;
    // Shows the first pose at once instead of at the next update. While disabled, nothing is
    // written.
    if (IsEnabled()) {
        Pose(0);
    }
}

void Animator::OnEnabled() {
    PlayInitial();
}

void Animator::OnUpdate() {
    if (!_state) {
        return;
    }
    _time += Time::Delta();
    if (_state->loop) {
        // Wrapped rather than set to 0, so time beyond the end carries over into the next round.
        _time = Math::Repeat(_time, _state->duration);
    }
    // Posed before the state is dropped, and held to 1, so a long frame still writes the final
    // values.
    Pose(std::min(_time / _state->duration, 1.0f));
    if (_time >= _state->duration) {
        _state = nullptr;
    }
}

void Animator::PlayInitial() {
    if (_controller && !_controller->initial.empty()) {
        Play(_controller->initial);
    }
}

void Animator::Pose(float progress) {
    for (const auto& [track, target, start] : _bindings) {
        if (target) {
            Write(*target, *track, Sample(*track, start, progress));
        }
    }
}

float Animator::Read(SceneObject& target, const AnimationTrack& track) {
    switch (track.property) {
        case Rotation:
            // Taken as a signed difference from 0, so that an angle of 350 starts at -10 and a
            // single value of 0 is near.
            return Math::DeltaAngle(0, target.LocalEulerAngles().z);
        case X:
        case Y:
            // Adds a zero offset only for a path not met before, and keeps one that is already
            // applied. `Write` relies on the entry being there.
            return _offsets.try_emplace(track.target, 0).first->second[AxisOf(track)];
        case Alpha:
            // Adds the group if needed, since `Write` requires one.
            return target.GetOrAddComponent<CanvasGroup>().Alpha();
        default:
            return target.LocalScale()[AxisOf(track)];
    }
}

void Animator::Write(SceneObject& target, const AnimationTrack& track, float value) {
    const int axis = AxisOf(track);
    switch (track.property) {
        case Scale:
            target.SetLocalScale(Vector3(value));
            break;
        case ScaleX:
        case ScaleY: {
            Vector3 scale = target.LocalScale();
            scale[axis] = value;
            target.SetLocalScale(scale);
            break;
        }
        case Rotation:
            // Also sets the x and y angles to 0.
            target.SetLocalEulerAngles({0, 0, value});
            break;
        case X:
        case Y: {
            Vector3 position = target.LocalPosition();
            // Moves by the change in offset, so shifts from elsewhere remain. With 10 applied and
            // a new value of 25, a position of 100 becomes 115 and 25 is remembered.
            position[axis] += value - std::exchange(_offsets.at(track.target)[axis], value);
            target.SetLocalPosition(position);
            break;
        }
        case Alpha:
            target.RequireComponent<CanvasGroup>().SetAlpha(value);
            break;
    }
}

}  // namespace Engine
