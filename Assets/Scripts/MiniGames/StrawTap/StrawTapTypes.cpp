/*
 * Registers the straw game's component with the engine.
 */
#include "Assets/Scripts/MiniGames/StrawTap/StrawTapTypes.h"

#include "Assets/Scripts/MiniGames/StrawTap/GameCamOngHut.h"

void RegisterStrawTapTypes() {
    Engine::Type::Register<GameCamOngHut::GameCamOngHut>();
}
