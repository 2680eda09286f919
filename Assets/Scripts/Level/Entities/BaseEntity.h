#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Assets/Scripts/Services/Audio.h"
#include "Engine/Input/ColliderPointerHandler.h"
#include "Engine/Scene/Component.h"

class BaseEntity;

/// A wait list or a kill list. An entity that has been destroyed counts as dead.
using EntityList = std::vector<Engine::Ref<BaseEntity>>;

/// A level object that can be killed, which is how levels make progress: checks watch entities, and other components
/// wait for them. While enabled it is listed in the level view under its key.
class BaseEntity : public Engine::Component, public Engine::IColliderPointerHandler {
public:
    static void Describe(Engine::TypeBuilder<BaseEntity>& type);

    /// Kills those that are still ready, in list order.
    static void KillReady(const EntityList& entities);

    /// Calls `Kill` on all of them, which some kinds answer even when they are dead.
    static void KillEach(const EntityList& entities);

    const std::string& Key() const { return key; }
    const std::string& EntityType() const { return type; }

    /// Alive. Only mini-games set it again.
    bool IsReady() const { return ready; }
    void SetReady(bool isReady) { ready = isReady; }

    /// Between a press on its collider and the release.
    bool IsTouching() const { return touching; }

    /// True when it was ready.
    virtual bool Kill();

    /// Whether a piece of that type may fill this entity.
    virtual bool AfterKill(std::string_view /*typeAssassin*/) { return true; }

    void PlaySound() const;
    void AddEffect() const;

    /// Leaves the level view's list, unless it is dead: checks still want to see the dead.
    void Unsubscribe();

    void OnPressed() override;
    void OnReleased() override { touching = false; }

protected:
    void OnEnabled() override;
    void OnDisabled() override { Unsubscribe(); }
    void OnDestroyed() override;

    std::string key = "base";    ///< Its group in the level view.
    std::string type = "type0";  ///< Its kind, by which holes and containers accept it.
    bool killState = true;       ///< Whether its object stays active when it is killed.
    Audio killAudio = Audio::NotSet;
    Engine::Ref<Engine::SceneObject> effect;  ///< A template that is spawned where it dies.
    EntityList dieTogether;
    bool ready = true;
    bool touching = false;
};
