#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Core/Task.h"
#include "Runtime/Utility/MoveDirection.h"

namespace Zorvane {

/// Steps an animation by hand.
class IAnimationUpdater {
public:
    virtual ~IAnimationUpdater() = default;

    /// From now on it advances only through `ProcessUpdate`, in whole intervals of that many seconds.
    virtual void SetUpdateInterval(float interval) = 0;

    /// Takes at most one step; time that is left over counts towards the next call.
    virtual void ProcessUpdate(float delta) = 0;
};

/// An animated figure, whatever draws it. What takes an id answers false for one that it does not know.
class IAnimationRenderer : public IAnimationUpdater {
public:
    virtual void SetVisible(bool visible) = 0;
    virtual bool SetSkin(const std::string& id) = 0;
    virtual void SetDirection(std::optional<MoveDirection> direction) = 0;

    /// `callback`, which may be null, is called once: at the first end of the animation, or when it is cut short.
    virtual bool PlayAnimation(const std::string& id, std::function<void()> callback) = 0;
    virtual bool ClearAnimation(const std::string& id) = 0;
};

namespace AnimationRendererExtensions {

bool PlayAnimation(IAnimationRenderer& renderer, const std::string& id, std::function<void()> callback = nullptr);

/// Answers true when the callback would be called, and false at once for an unknown id.
Engine::Task<bool> PlayAnimationAsync(IAnimationRenderer& renderer, const std::string& id);

}  // namespace AnimationRendererExtensions
}  // namespace Zorvane
