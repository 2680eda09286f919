/*
 * Registers the food and the kid with the engine's type registry.
 */
#include "Assets/Scripts/MiniGames/Feeding/FeedingTypes.h"

#include "Assets/Scripts/MiniGames/Feeding/Food.h"
#include "Assets/Scripts/MiniGames/Feeding/Kid.h"

void RegisterFeedingTypes() {
    Engine::Type::Register<GameDutDoAn::Food, GameDutDoAn::Kid>();
}
