/*
 * Registers the mosquito component with the engine's type registry.
 */
#include "Assets/Scripts/MiniGames/Mosquito/MosquitoTypes.h"

#include "Assets/Scripts/MiniGames/Mosquito/Mosquito.h"

void RegisterMosquitoTypes() {
    Engine::Type::Register<GameKill::Mosquito>();
}
