/*
 * Follows one attempt at a level, gathering time and step codes and passing each turn of play to
 * the listener. Quitting, failing and completing hand over the whole time and trail; dying and
 * reviving only add to the trail.
 */
#include "Runtime/Manager/Analytics/Trackers/PlayTracker.h"

#include <utility>

namespace Zorvane::Internal {

PlayTracker::PlayTracker(std::shared_ptr<IPlayTrackerListener> listener, std::shared_ptr<ILevel> level)
    : _listener(std::move(listener)), _level(std::move(level)) {}

void PlayTracker::ProcessUpdate(float delta) {
    _elapsed += delta;
}

void PlayTracker::Start() {
    _state = PlayState::Play;
    // The level comes first, so it is current when the start is reported.
    _listener->SetLevel(_level);
    _listener->TrackPlayStart();
}

void PlayTracker::Die(std::optional<Engine::Vector2> position, const Reason& reason) {
    Enter(PlayState::Die, StepDie);
    _listener->TrackPlayDie(position, reason);
}

void PlayTracker::Revive(const Reason& reason) {
    Enter(PlayState::Play, StepRevive);
    _listener->TrackPlayRevive(reason);
}

void PlayTracker::Quit(const Reason& reason) {
    Enter(PlayState::End, StepQuit);
    _listener->TrackPlayQuit(_elapsed, reason, _steps);
}

void PlayTracker::Fail(const Reason& reason) {
    Enter(PlayState::End, StepFail);
    _listener->TrackPlayFail(_elapsed, reason, _steps);
}

void PlayTracker::Complete(const Reason& reason) {
    // The mark is added before reporting, so the trail includes its own ending: a step aA, a
    // death, a revival and a completion give aA, .D, .R, .C.
    Enter(PlayState::End, StepComplete);
    _listener->TrackPlayComplete(_elapsed, reason, _steps);
}

void PlayTracker::AddStep(const std::string& step) {
    _steps.push_back(step);
}

void PlayTracker::Dispose() {
    // Before `Start` no level was set by this tracker, and clearing could remove another's.
    if (!std::exchange(_disposed, true) && _state != PlayState::Initialized) {
        _listener->ClearLevel();
    }
}

void PlayTracker::Enter(PlayState state, const char* step) {
    _state = state;
    AddStep(step);
}

}  // namespace Zorvane::Internal
