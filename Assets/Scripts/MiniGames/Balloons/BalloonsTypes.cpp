/*
 * Registers BalloonAndRope, the balloons game's component type, with the engine.
 */
#include "Assets/Scripts/MiniGames/Balloons/BalloonsTypes.h"

#include "Assets/Scripts/MiniGames/Balloons/BalloonAndRope.h"

void RegisterBalloonsTypes() {
    Engine::Type::Register<SqueezeBalloon::BalloonAndRope>();
}
