/*
 * Registers the balloon pump's one component type with the engine.
 */
#include "Assets/Scripts/MiniGames/BalloonPump/BalloonPumpTypes.h"

#include "Assets/Scripts/MiniGames/BalloonPump/OngBom.h"

void RegisterBalloonPumpTypes() {
    Engine::Type::Register<GameBomBongBong::OngBom>();
}
