/*
 * Answers presses with a new sprite, a sound, a raised drawing order, a kill, a stream of copies
 * or a wiggle. Those built on PointerBehaviour ignore a press that begins during a pause. The
 * others take the raw events and test for the pause themselves where it matters to them.
 */
#include "Assets/Scripts/Level/Pointer/PressBehaviours.h"

#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Level/Entities/BaseEntity.h"
#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine;

namespace GamePlay::Activity {

void ChangeSprite::Describe(TypeBuilder<ChangeSprite>& type) {
    type.Base<Component>().Field("sprite", &ChangeSprite::sprite);
}

void ChangeSprite::OnReleased() {
    if (auto* renderer = GetComponent<SpriteRenderer>()) {
        renderer->SetSprite(sprite);
    }
}

void PlaySound::Describe(TypeBuilder<PlaySound>& type) {
    type.Base<Component>()
        .Field("enableAudio", &PlaySound::enableAudio)
        .Field("disableAudio", &PlaySound::disableAudio)
        .Field("mouseDownAudio", &PlaySound::mouseDownAudio)
        .Field("mouseUpAudio", &PlaySound::mouseUpAudio)
        .Field("mouseDragAudio", &PlaySound::mouseDragAudio)
        .Field("collisionEnter2DAudio", &PlaySound::collisionEnter2DAudio);
}

void PlaySound::Play(Audio id) {
    if (id != Audio::NotSet) {
        Pindle::Utils::PlaySound(id);
    }
}

void PlaySound::OnPressed() {
    // A pause silences presses and drags, but not releases, collisions, enabling or disabling.
    if (!Settings::isPaused) {
        Play(mouseDownAudio);
    }
}

void PlaySound::OnDragged() {
    if (!Settings::isPaused) {
        Play(mouseDragAudio);
    }
}

void TopRender::Describe(TypeBuilder<TopRender>& type) {
    type.Base<PointerBehaviour>().Field("revert", &TopRender::revert).Field("_order", &TopRender::_order);
}

void TopRender::ChangeSortingOrder(const SceneObject& object, int value) {
    for (SpriteRenderer* renderer : object.GetComponentsInChildren<SpriteRenderer>(true)) {
        // Raise changes the object's own sprite itself, so counting it here would raise it twice.
        if (&renderer->Owner() != &object) {
            renderer->SetSortingOrder(renderer->SortingOrder() + value);
        }
    }
}

void TopRender::Release() {
    if (revert) {
        // Subtracts instead of restoring a stored order, so changes made by others during the
        // press survive. An order of 5 goes to 105 and back to 5.
        Raise(-_order);
    }
}

void TopRender::Raise(int value) {
    if (auto* renderer = GetComponent<SpriteRenderer>()) {
        ChangeSortingOrder(Owner(), value);
        renderer->SetSortingOrder(renderer->SortingOrder() + value);
    }
}

void TouchKill::OnReleased() {
    // Only the pause at the moment of release counts: a press that began during a pause still
    // kills if it ends after it.
    if (auto* entity = GetComponent<BaseEntity>(); entity && !Settings::isPaused) {
        entity->Kill();
    }
}

void TouchSpawn::Describe(TypeBuilder<TouchSpawn>& type) {
    type.Base<PointerBehaviour>()
        .Field("template", &TouchSpawn::_template)
        .Field("spawnPosition", &TouchSpawn::spawnPosition)
        .Field("delay", &TouchSpawn::delay);
}

void TouchSpawn::OnUpdate() {
    if (!IsHeld() || Settings::isPaused) {
        return;
    }
    _delay -= Time::Delta();
    if (_delay <= 0) {
        // Starts afresh instead of carrying the overshoot over, so a frame makes one copy at most.
        // With 0.01 seconds left, a frame of 0.03 leaves -0.02, and the next wait is the full
        // delay.
        _delay = delay;
        Instantiate(*_template, spawnPosition->Position(), NoRotation);
    }
}

void TapWiggle::Describe(TypeBuilder<TapWiggle>& type) {
    type.Base<PointerBehaviour>()
        .Field("targets", &TapWiggle::targets)
        .Field("degrees", &TapWiggle::degrees)
        .Field("duration", &TapWiggle::duration);
}

void TapWiggle::Release() {
    constexpr float TapReach = 0.15f;  // World units that a tap may wander.
    // Travel is the straight distance from press to release, so a drag that comes back to its
    // start still counts as a tap.
    if (glm::length(Travel()) > TapReach) {
        return;
    }
    // Earlier wiggles are finished first, so that a quick second tap does not start a new one from
    // a half-swung rotation.
    for (Tween& wiggle : _wiggles) {
        wiggle.Complete();
    }
    _wiggles.clear();
    // The conditional makes a temporary list that lives as long as the loop, and `targets` itself
    // stays empty.
    for (const Ref<SceneObject>& target : targets.empty() ? Objects{Ref(Owner())} : targets) {
        if (target) {
            _wiggles.push_back(Tweens::ShakeRotation(*target, duration, degrees, 8, 0).AddOwner(*this));
        }
    }
}

}  // namespace GamePlay::Activity
