#pragma once

#include <functional>
#include <memory>

#include "Engine/Core/Object.h"
#include "Engine/Core/Task.h"
#include "Engine/Tween/Ease.h"

namespace Engine {

class TweenState;

/// A handle to an animation made by a function of `Tweens`. Copies share the animation, which runs on when they are
/// dropped and is killed when its owner is destroyed, so its callbacks may capture the owner. Every call is safe on
/// an empty handle, on an animation that has ended, and from the animation's own callbacks.
///
///     _pop = Tweens::Scale(Owner(), 1.2f, 0.2f).SetEase(Ease::OutBack).OnComplete([this] { Settle(); });
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    // Options. Set them straight after making the tween, and before it goes into a sequence.

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// How often it plays, each time from its start: at least once, or `Forever`.
    Tween SetLoops(int count) const;
    /// Ignores the time scale.
    Tween SetUnscaled() const;
    /// Only `ManualUpdate` advances it.
    Tween SetManual() const;
    /// A further owner: the tween stops with whichever goes first. For callbacks that capture more than the target.
    Tween AddOwner(const Object& owner) const;
    /// Not called for a tween that is killed.
    Tween OnComplete(std::function<void()> action) const;

    void Pause() const;
    void Resume() const;
    /// Stops it where it is.
    void Kill() const;
    /// Jumps to the end, running the callbacks on the way. An endless tween has no end and plays on.
    void Complete() const;
    void ManualUpdate(float delta) const;

    /// Neither completed nor killed.
    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;
    bool IsComplete() const;

    /// Answers true when the tween completes and false when it is killed, as by the destruction of its owner.
    Task<bool> AsTask() const;
    Task<bool> operator co_await() const { return AsTask(); }

protected:
    friend class Sequence;

    std::shared_ptr<TweenState> _state;
};

/// Tweens, pauses and callbacks on one timeline, which is linear unless it is given an ease of its own. A tween put
/// into a sequence belongs to it from then on, and reads its starting value when its turn first comes.
///
///     _hop = Sequence(*this).Append(Tweens::LocalMoveY(face, 1, 0.1f)).AppendCallback([this] { Land(); });
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Object& owner);

    /// Starts when everything before it has ended.
    Sequence Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> action) const;
};

}  // namespace Engine
