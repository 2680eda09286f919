#pragma once

#include <string>

#include "Engine/Physics/ContactListeners.h"
#include "Engine/Scene/Component.h"

/// Kills its entity after `hp` contacts with matching objects.
class KillOnTriggerEnter : public Engine::Component, public Engine::ITriggerListener {
public:
    static void Describe(Engine::TypeBuilder<KillOnTriggerEnter>& type);

    void OnTriggerContact(Engine::Collider& other) override;

protected:
    /// Whether a contact with that collider counts now.
    bool Counts(const Engine::Collider& other) const;

    int hp = 1;                 ///< Contacts that it takes to kill it.
    std::string _key = "none";  ///< "none" lets any object count.
};
