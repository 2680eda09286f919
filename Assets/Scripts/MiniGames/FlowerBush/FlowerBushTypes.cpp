/*
 * Registers the flower bush with the engine's type registry.
 */
#include "Assets/Scripts/MiniGames/FlowerBush/FlowerBushTypes.h"

#include "Assets/Scripts/MiniGames/FlowerBush/Flower.h"

void RegisterFlowerBushTypes() {
    Engine::Type::Register<GameRungHoa::Flower>();
}
