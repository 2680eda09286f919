/*
 * Offers callback playback as a task too: the callback completes it with true, a refused id with
 * false.
 */
#include "Runtime/Animation/IAnimationRenderer.h"

namespace Zorvane::AnimationRendererExtensions {

bool PlayAnimation(IAnimationRenderer& renderer, const std::string& id, std::function<void()> callback) {
    return renderer.PlayAnimation(id, std::move(callback));
}

Engine::Task<bool> PlayAnimationAsync(IAnimationRenderer& renderer, const std::string& id) {
    // The callback holds its own copy, as it may run long after this function has returned.
    const Engine::TaskSource<bool> played;
    if (!renderer.PlayAnimation(id, [played] { played.TrySetResult(true); })) {
        played.TrySetResult(false);
    }
    return played.GetTask();
}

}  // namespace Zorvane::AnimationRendererExtensions
