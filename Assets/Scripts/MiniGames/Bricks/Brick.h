#pragma once

#include "Assets/Scripts/Level/Entities/BaseEntity.h"
#include "Engine/Physics/ContactListeners.h"
#include "Engine/Render/Sprite.h"

namespace GameBrick {

/// Dies after `hp` collisions, and shows its wear on the way.
class Brick final : public BaseEntity, public Engine::ICollisionListener {
public:
    static void Describe(Engine::TypeBuilder<Brick>& type);

    void OnCollisionContact(Engine::Collider& other) override;

private:
    int hp = 1;                                               ///< Hits.
    std::vector<std::shared_ptr<Engine::Sprite>> spriteList;  ///< With one hit to go, with two, and so on.
};

}  // namespace GameBrick
