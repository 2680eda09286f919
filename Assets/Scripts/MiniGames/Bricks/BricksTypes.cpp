/*
 * Registers the ball, brick and paddle components of the bricks game with the engine in one call.
 */
#include "Assets/Scripts/MiniGames/Bricks/BricksTypes.h"

#include "Assets/Scripts/MiniGames/Bricks/Ball.h"
#include "Assets/Scripts/MiniGames/Bricks/Brick.h"
#include "Assets/Scripts/MiniGames/Bricks/Paddle.h"

void RegisterBricksTypes() {
    Engine::Type::Register<GameBrick::Entity::Ball, GameBrick::Brick, GameBrick::Paddle>();
}
