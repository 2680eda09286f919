/*
 * Declares a component that reacts to trigger contacts by swapping two face objects, of which one
 * is active at a time.
 */
#pragma once

#include "Assets/Scripts/Services/Audio.h"
#include "Engine/Physics/ContactListeners.h"
#include "Engine/Scene/Component.h"

namespace GameDutDoAn {

/// The eater: it munches while something is in its trigger.
class Kid final : public Engine::Component, public Engine::ITriggerListener {
public:
    static void Describe(Engine::TypeBuilder<Kid>& type);

    void OnTriggerContact(Engine::Collider& other) override;
    // Unlike a contact, a leave is heeded during a pause too.
    void OnTriggerLeave(Engine::Collider& /*other*/) override { SetEating(false); }

private:
    // Sets both faces, whatever their state in the scene.
    void OnFirstFrame() override { SetEating(false); }

    void SetEating(bool eating);

    Audio eatAudio = Audio::DangAn;
    Engine::Ref<Engine::SceneObject> eatingFace;
    Engine::Ref<Engine::SceneObject> normalFace;
};

}  // namespace GameDutDoAn
