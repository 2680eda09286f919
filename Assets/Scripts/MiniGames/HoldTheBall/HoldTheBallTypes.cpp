/*
 * Registers the ball and the clock with the engine's type registry.
 */
#include "Assets/Scripts/MiniGames/HoldTheBall/HoldTheBallTypes.h"

#include "Assets/Scripts/MiniGames/HoldTheBall/HoldTheBall.h"

void RegisterHoldTheBallTypes() {
    Engine::Type::Register<GameHold::Ball, GameHold::Clock>();
}
