#pragma once

#include "Engine/Skeleton/SkeletonAnimation.h"
#include "Runtime/Animation/IAnimationRenderer.h"
#include "Runtime/Manager/Schedule/ScheduleManager.h"

namespace Zorvane {

/// Takes a skeleton off the frame's clock and steps it on a timer of its own.
class SpineAnimationUpdater final : public IAnimationUpdater {
public:
    explicit SpineAnimationUpdater(Engine::Ref<Engine::SkeletonAnimation> animation)
        : _animation(std::move(animation)) {}

    void SetUpdateInterval(float interval) override;
    void ProcessUpdate(float delta) override { _scheduleManager.ProcessUpdate(delta); }

private:
    Engine::Ref<Engine::SkeletonAnimation> _animation;
    ScheduleManager _scheduleManager;
};

}  // namespace Zorvane
