#pragma once

#include <vector>

#include "Engine/Render/WorldText.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Text.h"

/// What the paddle games share: a count of the bounces still needed, at whose end the entity on its own object is
/// killed, and balls that freeze during a pause and wait for "3, 2, 1" after it.
class PaddleGameManager : public Engine::Component {
public:
    using Balls = std::vector<Engine::Ref<Engine::SceneObject>>;

    static void Describe(Engine::TypeBuilder<PaddleGameManager>& type);

    bool GetIsGameCompleted() const { return isGameCompleted; }

    /// One bounce on the paddle.
    void CountDown();

    /// Hides the ball. The third drop restarts the count, or the last one in a game with fewer balls.
    void BallDropped(Engine::SceneObject& ball);

    /// Shows every ball somewhere in the spawn area.
    void RandomDropBalls();

protected:
    virtual Balls GetBalls() const = 0;
    virtual Engine::Task<> RestartGame() = 0;

    void OnFirstFrame() override;

    /// Follows the pause flag; to be called once a frame.
    void TogglePause();

    /// Blinks the count between white and a colour, in which it ends. Then the count starts over with all the balls.
    Engine::Task<> FlashAndStartOver(Engine::Color color);
    void ShowCount(int count);

    Engine::Ref<Engine::WorldText> scoreText;
    int targetScore = 30;  ///< Bounces.

private:
    void StartOver();
    void GamePaused();
    Engine::Task<> GameResume();

    Engine::Ref<Engine::SceneObject> gameResumeText;  ///< The panel that holds the next.
    Engine::Ref<Engine::Text> gameResumeSecText;
    float spawnMinX = 0;  ///< World units.
    float spawnMaxX = 0;  ///< World units.
    float spawnMinY = 0;  ///< World units.
    float spawnMaxY = 0;  ///< World units.

    bool isGameCompleted = false;
    bool lastIsPaused = false;
    int countdown = 0;    ///< Bounces still needed.
    int droppedBall = 0;  ///< Balls, since the last restart.
};

/// The game of several balls. A level has one: a second destroys its own object.
class BouncingBallGameManager final : public PaddleGameManager {
public:
    static void Describe(Engine::TypeBuilder<BouncingBallGameManager>& type);

    /// The live one; an error without.
    static BouncingBallGameManager& Instance();

private:
    Balls GetBalls() const override { return balls; }
    Engine::Task<> RestartGame() override;
    void OnCreated() override;
    void OnUpdate() override { TogglePause(); }

    Balls balls;
};

/// The game of one ball.
class PingPongGameManager final : public PaddleGameManager {
public:
    static void Describe(Engine::TypeBuilder<PingPongGameManager>& type);

private:
    Balls GetBalls() const override { return {ball}; }
    Engine::Task<> RestartGame() override;
    void OnLateUpdate() override { TogglePause(); }

    Engine::Ref<Engine::SceneObject> ball;
};
