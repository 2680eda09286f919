#pragma once

#include "Assets/Scripts/Level/Pointer/PointerBehaviour.h"
#include "Engine/Physics/ContactListeners.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Tween/Tween.h"

namespace GamePlay::Activity {

/// Shows another sprite once it has been released.
class ChangeSprite final : public Engine::Component, public Engine::IColliderPointerHandler {
public:
    static void Describe(Engine::TypeBuilder<ChangeSprite>& type);

    void OnReleased() override;

private:
    std::shared_ptr<Engine::Sprite> sprite;
};

/// Has a sound, without vibration, for each thing that can happen to its object.
class PlaySound final : public Engine::Component,
                        public Engine::IColliderPointerHandler,
                        public Engine::ICollisionListener {
public:
    static void Describe(Engine::TypeBuilder<PlaySound>& type);

    static void Play(Audio id);

    void OnPressed() override;
    void OnDragged() override;
    void OnReleased() override { Play(mouseUpAudio); }
    void OnCollisionContact(Engine::Collider&) override { Play(collisionEnter2DAudio); }

private:
    void OnEnabled() override { Play(enableAudio); }
    void OnDisabled() override { Play(disableAudio); }

    Audio enableAudio = Audio::NotSet;
    Audio disableAudio = Audio::NotSet;
    Audio mouseDownAudio = Audio::NotSet;
    Audio mouseUpAudio = Audio::NotSet;
    Audio mouseDragAudio = Audio::NotSet;  ///< In every frame of the press, moved or not.
    Audio collisionEnter2DAudio = Audio::NotSet;
};

/// Draws its sprite, and those below it, in front while it is held. Without a sprite of its own it does nothing.
class TopRender final : public PointerBehaviour {
public:
    static void Describe(Engine::TypeBuilder<TopRender>& type);

    /// Adds to the order of every sprite below the object, but not to its own.
    static void ChangeSortingOrder(const Engine::SceneObject& object, int value);

private:
    void Press() override { Raise(_order); }
    void Release() override;
    void Raise(int value);

    bool revert = true;  ///< Off, it stays in front, and rises further with each press.
    int _order = 100;    ///< Sorting orders added at each press.
};

/// Kills its entity when it is released.
class TouchKill final : public Engine::Component, public Engine::IColliderPointerHandler {
public:
    void OnReleased() override;
};

/// Turns out copies of a template for as long as it is held. Its countdown carries over from press to press.
class TouchSpawn final : public PointerBehaviour {
public:
    static void Describe(Engine::TypeBuilder<TouchSpawn>& type);

private:
    void OnUpdate() override;

    Engine::Ref<Engine::SceneObject> _template;
    Engine::Ref<Engine::SceneObject> spawnPosition;
    float delay = 1;   ///< Seconds between two copies.
    float _delay = 0;  ///< Seconds left until the next copy.
};

/// Wiggles its targets after a tap that dragged nothing, so that a tap on something that is dragged is answered and
/// shows that it moves.
class TapWiggle final : public PointerBehaviour {
public:
    static void Describe(Engine::TypeBuilder<TapWiggle>& type);

private:
    void Release() override;

    Objects targets;         ///< Its own object when left empty.
    float degrees = 12;      ///< How far the first swing turns.
    float duration = 0.45f;  ///< Seconds.
    std::vector<Engine::Tween> _wiggles;
};

}  // namespace GamePlay::Activity
