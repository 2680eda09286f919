/*
 * Registers ResetPosition, the candy sorting game's component type, with the engine.
 */
#include "Assets/Scripts/MiniGames/CandySort/CandySortTypes.h"

#include "Assets/Scripts/MiniGames/CandySort/ResetPosition.h"

void RegisterCandySortTypes() {
    Engine::Type::Register<SortCandy::ResetPosition>();
}
