/*
 * Moves tweens through time. In the animation phase TweenSystem advances those that follow a
 * clock, then removes the ended ones. Advance adds to a tween's time, Seek turns that time into a
 * loop and a progress, and ShowLoop eases the progress and passes it to Show. A sequence's Show
 * seeks its steps in turn, so they run through the same path without a clock. End settles a tween
 * once, and Release drops its callbacks without calling them.
 */
#include "Engine/Tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Core/System.h"
#include "Engine/Core/Time.h"

namespace Engine {
namespace {

/// Frame lengths do not add up exactly, and a tween must not run a frame over for that.
constexpr double Tolerance = 1e-5;
constexpr double Infinity = std::numeric_limits<double>::infinity();

/// Advances the tweens oldest first, so that of two on one property the newer wins.
class TweenSystem : public System {
public:
    ~TweenSystem() override { ReleaseAll(); }

    void Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }

    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Animation) {
            return;
        }
        // Those that the callbacks add wait for the next frame.
        for (std::size_t index = 0, count = _tweens.size(); index < count; ++index) {
            // A callback may grow the vector and move its elements, but the reference is to the
            // state itself, which stays where it is.
            Advance(*_tweens[index]);
        }
        Sweep();
    }

    void OnQuit() override { ReleaseAll(); }

private:
    static void Advance(TweenState& tween) {
        // Settles a tween whose owner is gone but whose status is still active; for one that has
        // ended, End does nothing.
        if (!tween.IsActive()) {
            tween.End(TweenState::Status::Killed);
        } else if (tween.driver == TweenState::Driver::ScaledTime) {
            tween.Advance(Time::Delta());
        } else if (tween.driver == TweenState::Driver::UnscaledTime) {
            tween.Advance(Time::UnscaledDelta());
        }
    }

    void Sweep() {
        // Ended only after the erasing, since End can wake code that adds tweens to the list.
        std::vector<std::shared_ptr<TweenState>> ended;
        std::erase_if(_tweens, [&](const auto& tween) {
            // The sequence holds its steps, and ends and releases them itself.
            if (tween->driver == TweenState::Driver::Sequence) {
                return true;
            }
            if (tween->IsActive()) {
                return false;
            }
            ended.push_back(tween);
            return true;
        });
        for (const auto& tween : ended) {
            tween->End(TweenState::Status::Killed);
            tween->Release();
        }
    }

    void ReleaseAll() {
        // The list is emptied first, so nothing that a release sets off can change what is being
        // walked.
        for (const auto& tween : std::exchange(_tweens, {})) {
            tween->Release();
        }
    }

    std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace

Tween TweenState::Launch(std::shared_ptr<TweenState> state) {
    Shared<TweenSystem>().Add(state);
    return Tween(std::move(state));
}

TweenState::TweenState(const Object& owner, float duration, Ease defaultEase)
    : owners{&owner}, _duration(duration > 0 ? duration : 0), _defaultEase(defaultEase) {}

// Turns false as soon as any owner is gone, before End has recorded it in the status.
bool TweenState::IsActive() const {
    return _status == Status::Active && std::ranges::all_of(owners, &Ref<const Object>::Get);
}

double TweenState::Length() const {
    // The delay comes once, before the first loop: delay 0.5 and three loops of 2 make 6.5.
    return loops == Tween::Forever ? Infinity : delay + _duration * loops;
}

void TweenState::Advance(float delta) {
    if (!paused && delta > 0) {
        Seek(_time + delta);
    }
}

void TweenState::Seek(double time) {
    _time = time;
    const double played = time - delay;
    // A sequence may seek a step to before its start, which puts the step back as not yet begun.
    if (played < -Tolerance) {
        Rewind();
        return;
    }
    const bool atEnd = time >= Length() - Tolerance;
    // A step that stays past its end is shown, and its callback run, only once.
    if (!IsActive() || (atEnd && _atEnd)) {
        return;
    }
    _entered = true;
    try {
        // The end shows the last loop at exactly 1, and a duration of 0 must not reach the
        // division below.
        if (atEnd || _duration == 0) {
            ShowLoop(std::max(loops - 1, 0), 1);
        } else {
            // With delay 1, duration 2 and time 6, 5 / 2 = 2.5 turns: loop 2, halfway through.
            const double turns = std::max(played, 0.0) / _duration;
            ShowLoop(Math::FloorToInt(turns), static_cast<float>(turns - std::floor(turns)));
        }
    } catch (...) {
        Log::Exception();
        End(Status::Killed);  // It would only fail again at every frame.
    }
    // Only the step onto the end finishes. Show may have killed the tween, hence the last check.
    if (!std::exchange(_atEnd, atEnd) && atEnd && IsActive()) {
        Finish();
    }
}

// Going to a later loop first shows the old one at its end, so that the steps left in it still
// run, then resets it. Skipping several loops does this once. Each part checks again, since a
// callback may have killed the tween.
void TweenState::ShowLoop(int loop, float time) {
    const int previous = std::exchange(_loop, loop);
    if (loop > previous) {
        Show(1);
    }
    if (loop != previous && IsActive()) {
        Unshow();
    }
    if (IsActive()) {
        Show(Evaluate(ease == Ease::Unset ? _defaultEase : ease, time));
    }
}

void TweenState::Finish() {
    if (driver != Driver::Sequence) {
        End(Status::Completed);
    } else if (onComplete) {
        Log::Guard(onComplete);  // It stays active, since its sequence may loop.
    }
}

void TweenState::Rewind() {
    // Does nothing for a tween not entered since its last rewind. Clearing `_atEnd` lets a step's
    // callback run again in the next loop.
    if (std::exchange(_entered, false) && IsActive()) {
        _loop = 0;
        _atEnd = false;
        Unshow();
    }
}

void TweenState::End(Status status) {
    if (_status != Status::Active) {
        return;
    }
    // Set before any callback runs, so that a Kill or Complete from inside one finds the tween
    // ended.
    _status = status;
    OnEnded(status);
    if (IsComplete() && driver != Driver::Sequence && onComplete) {
        Log::Guard(onComplete);
    }
    if (const auto ending = std::exchange(_ending, std::nullopt)) {
        ending->TrySetResult(IsComplete());
    }
}

Task<bool> TweenState::Ending() {
    if (!IsActive()) {
        return FromResult(IsComplete());
    }
    // All who wait share one source, made when the first of them asks.
    return (_ending ? *_ending : _ending.emplace()).GetTask();
}

void TweenState::Release() {
    if (_status == Status::Active) {
        _status = Status::Killed;
    }
    // A callback may hold a handle to its own tween, and the two would keep each other alive.
    onComplete = nullptr;
    _ending.reset();
}

void PropertyTween::Show(float progress) {
    // The start is read at the first showing, not when the tween is made; later loops reuse it.
    if (!_apply) {
        _apply = _start();
    }
    _apply(progress);
}

void PropertyTween::Release() {
    TweenState::Release();
    _start = nullptr;
    _apply = nullptr;
}

// Starts at the present end. After a step of 1 second, one of 0.5 starts at 1 and the whole lasts
// 1.5.
void SequenceTween::Append(std::shared_ptr<TweenState> step) {
    _lastStart = _duration;
    Join(std::move(step));
}

void SequenceTween::Join(std::shared_ptr<TweenState> step) {
    if (step.get() == this || step->driver == Driver::Sequence || step->loops == Tween::Forever) {
        throw std::invalid_argument("A sequence takes no endless tween, and none that is in a sequence already");
    }
    step->driver = Driver::Sequence;
    // Length includes the step's delay and loops. A shorter step joined to a longer one leaves the
    // duration as it is.
    _duration = std::max(_duration, _lastStart + step->Length());
    _steps.push_back({_lastStart, std::move(step)});
}

void SequenceTween::AppendInterval(float seconds) {
    // A tween joined next starts together with the pause, not after it.
    _lastStart = _duration;
    _duration += seconds > 0 ? seconds : 0;
}

void SequenceTween::Show(float progress) {
    // An ease that overshoots is held at the ends of the timeline.
    const double time = std::clamp(progress, 0.0f, 1.0f) * _duration;
    const bool backwards = progress < std::exchange(_shownProgress, progress);  // Some eases turn back.
    for (std::size_t done = 0, count = _steps.size(); done < count && IsActive(); ++done) {
        // Going back, the steps run last to first, so that of two on one property the earlier has
        // the last word.
        const Step& step = _steps[backwards ? count - 1 - done : done];
        step.tween->Seek(time - step.start);
    }
}

void SequenceTween::Unshow() {
    // Makes the next Show count as going forward.
    _shownProgress = 0;
    for (std::size_t index = _steps.size(); index-- > 0;) {
        _steps[index].tween->Rewind();
    }
}

void SequenceTween::OnEnded(Status status) {
    // Answers those who wait on a single step. No step's callback runs here, since End leaves that
    // out for steps.
    for (const Step& step : _steps) {
        step.tween->End(status);
    }
}

void SequenceTween::Release() {
    TweenState::Release();
    // The steps have left the system's list, so only their sequence can release them.
    for (const Step& step : std::exchange(_steps, {})) {
        step.tween->Release();
    }
}

}  // namespace Engine
