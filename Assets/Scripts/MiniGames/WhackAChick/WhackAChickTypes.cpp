/*
 * Registers the chick game's manager and its chick with the engine.
 */
#include "Assets/Scripts/MiniGames/WhackAChick/WhackAChickTypes.h"

#include "Assets/Scripts/MiniGames/WhackAChick/Chick.h"
#include "Assets/Scripts/MiniGames/WhackAChick/GameDapGa.h"

void RegisterWhackAChickTypes() {
    Engine::Type::Register<GameDapGa::GameDapGa, GameDapGa::Chick>();
}
