/*
 * Keeps a list of tweens and ends them together, for one object or for those below it.
 */
#include "Assets/Scripts/Level/Common/TweenComponent.h"

#include <algorithm>

using namespace Engine;

void TweenComponent::KillAndCompleteAllChild(const SceneObject& object) {
    for (TweenComponent* holder : object.GetComponentsInChildren<TweenComponent>(true)) {
        // The search also returns the object's own holder, which is left alone.
        if (&holder->Owner() != &object) {
            holder->CompleteAndKill();
        }
    }
}

void TweenComponent::SetTween(const Tween& tween) {
    // With a list of playing, ended, playing, the new tween takes the second place, so the list
    // grows only when all are playing.
    if (const auto idle = std::ranges::find(_tweens, false, &Tween::IsPlaying); idle != _tweens.end()) {
        *idle = tween;
    } else {
        _tweens.push_back(tween);
    }
}

void TweenComponent::Kill() {
    // Walks a copy, because a tween's callback may call `SetTween` and so move the list's storage.
    std::ranges::for_each(std::vector(_tweens), &Tween::Kill);
}

void TweenComponent::Complete() {
    std::ranges::for_each(std::vector(_tweens), &Tween::Complete);
}

void TweenComponent::CompleteAndKill() {
    // Completing comes first, since a killed tween can no longer jump to its end. `Kill` then also
    // reaches tweens that the callbacks have added.
    Complete();
    Kill();
}
