#pragma once

#include "Engine/Physics/ContactListeners.h"
#include "Engine/Scene/Component.h"

namespace SortCandy {

/// A trigger that sends every entity that touches it back to one place. The entity keeps its velocity.
class ResetPosition final : public Engine::Component, public Engine::ITriggerListener {
public:
    static void Describe(Engine::TypeBuilder<ResetPosition>& type);

    void OnTriggerContact(Engine::Collider& other) override;

private:
    Engine::Ref<Engine::SceneObject> _resetPos;
};

}  // namespace SortCandy
