/*
 * Passes the calls on a handle to the state that its copies share. Calls that change a tween go
 * through one of two gates: WhileActive skips empty and ended ones, and WhileFree also skips a
 * tween that a sequence drives. Sequence adds calls that hand other tweens' states to its own.
 */
#include "Engine/Tween/Tween.h"

#include <stdexcept>

#include "Engine/Tween/TweenState.h"

namespace Engine {
namespace {

/// Runs `action` on a tween that is still active. It holds the state, since a callback may overwrite the handle.
template <class Action>
Tween WhileActive(std::shared_ptr<TweenState> state, Action action) {
    if (state && state->IsActive()) {
        action(*state);
    }
    return Tween(std::move(state));
}

/// The same for what must leave a tween to the sequence that it is in.
template <class Action>
Tween WhileFree(std::shared_ptr<TweenState> state, Action action) {
    return WhileActive(std::move(state), [&](TweenState& tween) {
        if (tween.driver != TweenState::Driver::Sequence) {
            action(tween);
        }
    });
}

// Holds because a Sequence is made either empty or on a SequenceTween, and callers have checked
// for empty.
SequenceTween& AsSequence(TweenState& state) {
    return dynamic_cast<SequenceTween&>(state);
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    return WhileActive(_state, [=](TweenState& tween) { tween.ease = ease; });
}

// A sequence takes a step's length when the step joins, so delay and loops must not change after
// that. NaN and negative delays become 0.
Tween Tween::SetDelay(float seconds) const {
    return WhileFree(_state, [=](TweenState& tween) { tween.delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::SetLoops(int count) const {
    return WhileFree(_state, [=](TweenState& tween) { tween.loops = count < 0 ? Forever : std::max(count, 1); });
}

// This and SetManual write the same field, so the later call wins. The field also marks a tween as
// a sequence's step, which a write from here would undo.
Tween Tween::SetUnscaled() const {
    return WhileFree(_state, [](TweenState& tween) { tween.driver = TweenState::Driver::UnscaledTime; });
}

Tween Tween::SetManual() const {
    return WhileFree(_state, [](TweenState& tween) { tween.driver = TweenState::Driver::Hand; });
}

Tween Tween::AddOwner(const Object& owner) const {
    return WhileActive(_state, [&](TweenState& tween) { tween.owners.emplace_back(&owner); });
}

Tween Tween::OnComplete(std::function<void()> action) const {
    return WhileActive(_state, [&](TweenState& tween) { tween.onComplete = std::move(action); });
}

void Tween::Pause() const {
    WhileFree(_state, [](TweenState& tween) { tween.paused = true; });
}

void Tween::Resume() const {
    WhileFree(_state, [](TweenState& tween) { tween.paused = false; });
}

void Tween::Kill() const {
    WhileActive(_state, [](TweenState& tween) { tween.End(TweenState::Status::Killed); });
}

// Seek does not look at `paused`, so a paused tween completes as well.
void Tween::Complete() const {
    WhileFree(_state, [](TweenState& tween) {
        if (tween.loops != Forever) {
            tween.Seek(tween.Length());
        }
    });
}

void Tween::ManualUpdate(float delta) const {
    WhileFree(_state, [=](TweenState& tween) { tween.Advance(delta); });
}

bool Tween::IsActive() const {
    return _state && _state->IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !_state->paused;
}

bool Tween::IsComplete() const {
    return _state && _state->IsComplete();
}

// An empty handle answers false at once, like a killed tween.
Task<bool> Tween::AsTask() const {
    return _state ? _state->Ending() : FromResult(false);
}

// Launched at once and still empty, with length 0: the first update to reach it completes it, and
// steps added later are ignored. So fill it straight after making it.
Sequence::Sequence(const Object& owner) : Tween(TweenState::Launch(std::make_shared<SequenceTween>(owner))) {}

Sequence Sequence::Append(const Tween& tween) const {
    if (tween._state) {
        WhileActive(_state, [&](TweenState& self) { AsSequence(self).Append(tween._state); });
    }
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (tween._state) {
        WhileActive(_state, [&](TweenState& self) { AsSequence(self).Join(tween._state); });
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    WhileActive(_state, [=](TweenState& self) { AsSequence(self).AppendInterval(seconds); });
    return *this;
}

// The callback is the completion of an empty sequence, a step of length 0 that is reached when all
// before it has ended. The check comes first because the first owner is dereferenced.
Sequence Sequence::AppendCallback(std::function<void()> action) const {
    return IsActive() ? Append(Sequence(*_state->owners.front()).OnComplete(std::move(action))) : *this;
}

}  // namespace Engine
