#pragma once

#include "Assets/Scripts/Level/Core/IActionRealtime.h"
#include "Assets/Scripts/Level/Touch/EntityBackgroundTrigger.h"
#include "Assets/Scripts/Services/Audio.h"
#include "Engine/Skeleton/SkeletonAnimation.h"

/// Plays one more step of a skeleton's animation on each release, and kills its list after the last.
class TouchAndChangeSpine final : public EntityBackgroundTrigger, public IActionRealtime {
public:
    /// A run of steps. All runs play the one animation that is on track 0.
    struct AnimationStatus {
        static void Describe(Engine::TypeBuilder<AnimationStatus>& type);
        void SetCurrentPercent(float seconds) { currentPercent = seconds; }
        void CheckSteps() const;

        std::string name;        ///< The animation to set when the track is empty.
        float startPercent = 0;  ///< A share of the animation's duration, for the author; it has no effect.
        std::vector<float> percentIncreaseWhenTouch;  ///< The steps, as shares of the animation's duration.
        float currentPercent = 0;                     ///< Where the next step starts, in seconds.
    };

    static void Describe(Engine::TypeBuilder<TouchAndChangeSpine>& type);

    /// Goes to the start of the next step, and plays from there at that speed.
    void UpdateSkeletonAnimation(float timeScale);
    /// Stops the animation when it has reached the end of its step.
    void UpdateTrackTime();

private:
    void OnCreated() override;
    void TouchUp(Engine::Vector3 position) override;
    void Step(float delta);

    Engine::Ref<Engine::SkeletonAnimation> _skeletonAnimation;  ///< Its own when not set.
    EntityList _waitEntitiesKilled;
    EntityList _killWhenCompleted;
    Audio _audioTouchUp = Audio::NotSet;
    float _timeWaitTouch = 0;  ///< Seconds in which further releases are ignored.
    std::vector<AnimationStatus> _animationStatus;
    bool _canTouch = true;
    float _counter = 0;  ///< Seconds left in which releases are ignored; stops while paused.
    bool _completed = false;
};

/// Loops another animation of a skeleton each time the next entity of its list has died. It ignores touches.
class ChangeSpineWaitEntity final : public EntityBackgroundTrigger, public IActionRealtime {
public:
    struct WaitBaseEntitiesInfo {
        static void Describe(Engine::TypeBuilder<WaitBaseEntitiesInfo>& type);

        Engine::Ref<BaseEntity> entity;
        std::string animationSpineChangeName;
        Objects killObjWhenChangeAnimation;  ///< Hidden at the change.
    };

    static void Describe(Engine::TypeBuilder<ChangeSpineWaitEntity>& type);

    /// Makes at most one change.
    void UpdateSkeleton();

private:
    void OnCreated() override;

    std::vector<WaitBaseEntitiesInfo> _waitBaseEntities;
    Engine::Ref<Engine::SkeletonAnimation> _skeletonAnimation;  ///< Its own when not set.
};
