/*
 * Registers the concrete components of the paddle games. The shared bases are not listed; each
 * subclass names its base in its own Describe.
 */
#include "Assets/Scripts/MiniGames/Paddle/PaddleTypes.h"

#include "Assets/Scripts/MiniGames/Paddle/DragHorizontal.h"
#include "Assets/Scripts/MiniGames/Paddle/Hops.h"
#include "Assets/Scripts/MiniGames/Paddle/PaddleBall.h"
#include "Assets/Scripts/MiniGames/Paddle/PaddleGameManager.h"

void RegisterPaddleTypes() {
    Engine::Type::Register<BallController, BouncingBallGameManager, CatJump, DragHorizontal, JumpEffect,
                           PingPongBallController, PingPongGameManager>();
}
