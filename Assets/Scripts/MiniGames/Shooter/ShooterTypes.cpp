/*
 * Registers the shooter game's gun, bullet and ally with the engine in one call.
 */
#include "Assets/Scripts/MiniGames/Shooter/ShooterTypes.h"

#include "Assets/Scripts/MiniGames/Shooter/Ally.h"
#include "Assets/Scripts/MiniGames/Shooter/Gun.h"

void RegisterShooterTypes() {
    Engine::Type::Register<GameGalaxyShooter::Gun, GameGalaxyShooter::Bullet, GameGalaxyShooter::Ally>();
}
