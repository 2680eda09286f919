#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Task.h"
#include "Engine/Tween/Tweens.h"

namespace Engine {

/// What a `Tween` is a handle to: a timeline with a delay, loops and an ease. Only the engine talks to it.
class TweenState {
public:
    enum class Status { Active, Completed, Killed };

    enum class Driver { ScaledTime, UnscaledTime, Hand, Sequence };

    /// Lets the frame advance it, and keeps it until it ends.
    static Tween Launch(std::shared_ptr<TweenState> state);

    TweenState(const Object& owner, float duration, Ease defaultEase);
    virtual ~TweenState() = default;

    bool IsActive() const;
    bool IsComplete() const { return _status == Status::Completed; }

    /// With the delay and all loops; infinite for an endless one.
    double Length() const;

    void Advance(float delta);
    /// Shows it as it is `time` seconds after its launch. Before the end of its delay, it is rewound.
    void Seek(double time);
    /// Undoes what it has shown, so that it can play again.
    void Rewind();
    void End(Status status);
    Task<bool> Ending();

    /// Drops the callbacks, which may hold handles to it. Not while one of them is running.
    virtual void Release();

    std::vector<Ref<const Object>> owners;
    Ease ease = Ease::Unset;
    float delay = 0;  ///< Seconds of its driver's time before it starts.
    int loops = 1;    ///< A count; `Tween::Forever` is -1.
    Driver driver = Driver::ScaledTime;
    bool paused = false;
    std::function<void()> onComplete;

protected:
    virtual void Show(float progress) = 0;
    virtual void Unshow() { Show(0); }
    virtual void OnEnded(Status) {}

    double _duration;  ///< Seconds, of one loop.

private:
    void ShowLoop(int loop, float time);
    void Finish();

    Ease _defaultEase;
    Status _status = Status::Active;
    double _time = 0;  ///< Seconds of its driver's time since its launch.
    int _loop = 0;     ///< The loop being shown, from 0.
    bool _entered = false;
    bool _atEnd = false;
    std::optional<TaskSource<bool>> _ending;
};

/// Animates one property.
class PropertyTween final : public TweenState {
public:
    PropertyTween(const Object& owner, float duration, Ease defaultEase, std::function<Tweens::Applier()> start)
        : TweenState(owner, duration, defaultEase), _start(std::move(start)) {}

    void Release() override;

private:
    void Show(float progress) override;

    std::function<Tweens::Applier()> _start;
    Tweens::Applier _apply;
};

/// Plays other tweens.
class SequenceTween final : public TweenState {
public:
    explicit SequenceTween(const Object& owner) : TweenState(owner, 0, Ease::Linear) {}

    void Append(std::shared_ptr<TweenState> step);
    void Join(std::shared_ptr<TweenState> step);
    void AppendInterval(float seconds);

    void Release() override;

private:
    struct Step {
        double start;  ///< Seconds into the sequence.
        std::shared_ptr<TweenState> tween;
    };

    void Show(float progress) override;
    void Unshow() override;
    void OnEnded(Status status) override;

    std::vector<Step> _steps;
    double _lastStart = 0;     ///< Seconds into the sequence at which the next appended step starts.
    float _shownProgress = 0;  ///< A share, 0 to 1, as last shown.
};

}  // namespace Engine
