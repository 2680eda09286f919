#pragma once

#include "Assets/Scripts/Level/Entities/BaseEntity.h"
#include "Engine/Physics/ContactListeners.h"

namespace GameGalaxyShooter {

/// Fires at random intervals for as long as it is enabled. Its bullets are pooled, and lie at the top of the scene.
class Gun final : public BaseEntity {
public:
    static void Describe(Engine::TypeBuilder<Gun>& type);

    /// Fires now, and starts the wait for the next shot.
    void Spawn();

private:
    void OnEnabled() override;
    void OnUpdate() override;

    void Reload();
    Engine::SceneObject& TakeBullet();

    Audio fireAudio = Audio::Pew;
    Engine::Ref<Engine::SceneObject> bulletTemplate;
    std::vector<Engine::Ref<Engine::SceneObject>> spawnPositions;  ///< The first that is active is used.
    float delayMin = 0;                                            ///< Seconds between shots, the least.
    float delayMax = 0;                                            ///< Seconds between shots, the most.

    float _delay = 0;                                         ///< Seconds until the next shot.
    std::vector<Engine::Ref<Engine::SceneObject>> _listObjs;  ///< The pool; a bullet is free while it is inactive.
};

/// Goes back to its gun's pool when it touches anything. Another component of its template must move it, and triggers
/// round the play area must catch those that miss.
class Bullet final : public Engine::Component, public Engine::ITriggerListener {
public:
    static void Describe(Engine::TypeBuilder<Bullet>& type);

    void OnTriggerContact(Engine::Collider& other) override;
};

}  // namespace GameGalaxyShooter
