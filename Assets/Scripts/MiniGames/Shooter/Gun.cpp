/*
 * Fires pooled bullets on a random timer. OnUpdate runs down _delay and calls Spawn, which reloads
 * and places a bullet at the first active muzzle. A bullet's touch makes it inactive, and that is
 * what lets TakeBullet hand it out again.
 */
#include "Assets/Scripts/MiniGames/Shooter/Gun.h"

#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"

using namespace Engine;

namespace GameGalaxyShooter {

void Gun::Describe(TypeBuilder<Gun>& type) {
    type.Base<BaseEntity>()
        .Field("fireAudio", &Gun::fireAudio)
        .Field("bulletTemplate", &Gun::bulletTemplate)
        .Field("spawnPositions", &Gun::spawnPositions)
        .Field("delayMin", &Gun::delayMin)
        .Field("delayMax", &Gun::delayMax);
}

void Gun::OnEnabled() {
    BaseEntity::OnEnabled();
    // A gun that was hidden starts a fresh wait when it comes back, whatever was left of the old
    // one.
    Reload();
}

void Gun::OnUpdate() {
    if (Settings::isPaused) {
        return;
    }
    _delay -= Time::Delta();
    if (_delay <= 0) {
        Spawn();
    }
}

void Gun::Spawn() {
    // Comes before the search, so a gun with no active muzzle waits a full delay instead of trying
    // every frame.
    Reload();
    const auto muzzle = std::ranges::find_if(spawnPositions, [](const auto& at) { return at && at->IsActive(); });
    if (muzzle == spawnPositions.end()) {
        return;
    }
    SceneObject& bullet = TakeBullet();
    // Placed while still inactive, so a reused bullet does not appear where it last hit something.
    bullet.SetPosition((*muzzle)->Position());
    bullet.SetActive(true);
    Pindle::Utils::PlaySound(fireAudio);
}

void Gun::Reload() {
    _delay = Random::Range(delayMin, delayMax);
}

SceneObject& Gun::TakeBullet() {
    // Empty references must go first, because the search below dereferences every entry.
    std::erase(_listObjs, Ref<SceneObject>());
    const auto spare = std::ranges::find_if_not(_listObjs, [](const auto& bullet) { return bullet->IsActive(); });
    // A new bullet is made only when all others are in flight, so the pool grows no larger than
    // the most needed at once.
    return spare != _listObjs.end() ? **spare : *_listObjs.emplace_back(Instantiate(*bulletTemplate));
}

void Bullet::Describe(TypeBuilder<Bullet>& type) {
    type.Base<Component>();
}

void Bullet::OnTriggerContact(Collider& /*other*/) {
    if (!Settings::isPaused) {
        Owner().SetActive(false);
    }
}

}  // namespace GameGalaxyShooter
