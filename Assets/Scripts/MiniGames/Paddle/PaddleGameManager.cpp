/*
 * Runs the rules that the paddle games share. Balls report bounces to CountDown and drops to
 * BallDropped; a count of zero kills the entity on the manager's object, and enough drops call the
 * subclass's RestartGame, which flashes the score and ends in StartOver. Once isGameCompleted is
 * set, further bounces and drops change nothing. Subclasses call TogglePause each frame, which
 * freezes the balls at a pause and releases them after a countdown.
 */
#include "Assets/Scripts/MiniGames/Paddle/PaddleGameManager.h"

#include <algorithm>
#include <string>

#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Level/Entities/BaseEntity.h"
#include "Assets/Scripts/MiniGames/Paddle/PaddleBall.h"
#include "Engine/Core/Random.h"
#include "Runtime/Core/ServiceLocator.h"

using namespace Engine;

namespace {

constexpr int DropsToRestart = 3;
constexpr int Flashes = 4;
constexpr float FlashInterval = 0.3f;
constexpr int ResumeSeconds = 3;
constexpr std::string_view ResumeCountdown = "GameResume";
constexpr Color White{1, 1, 1, 1};
constexpr Color Red{1, 0, 0, 1};

}  // namespace

void PaddleGameManager::Describe(TypeBuilder<PaddleGameManager>& type) {
    type.Base<Component>()
        .Field("scoreText", &PaddleGameManager::scoreText)
        .Field("targetScore", &PaddleGameManager::targetScore)
        .Field("gameResumeText", &PaddleGameManager::gameResumeText)
        .Field("gameResumeSecText", &PaddleGameManager::gameResumeSecText)
        .Field("spawnMinX", &PaddleGameManager::spawnMinX)
        .Field("spawnMaxX", &PaddleGameManager::spawnMaxX)
        .Field("spawnMinY", &PaddleGameManager::spawnMinY)
        .Field("spawnMaxY", &PaddleGameManager::spawnMaxY);
}

void PaddleGameManager::OnFirstFrame() {
    StartOver();
}

void PaddleGameManager::StartOver() {
    droppedBall = 0;
    countdown = targetScore;
    ShowCount(countdown);
    RandomDropBalls();
}

void PaddleGameManager::ShowCount(int count) {
    scoreText->SetText(std::to_string(count));
}

// Balls still in play are moved too, not just the dropped ones.
void PaddleGameManager::RandomDropBalls() {
    for (const Ref<SceneObject>& ball : GetBalls()) {
        ball->SetActive(true);
        ball->SetPosition(Vector3{Random::Range(spawnMinX, spawnMaxX), Random::Range(spawnMinY, spawnMaxY), 0});
    }
}

void PaddleGameManager::CountDown() {
    if (isGameCompleted) {
        return;
    }
    // Keeps the count from going below zero: with a target of 0 the first bounce wins and the text
    // shows 0, not -1.
    if (countdown > 0) {
        --countdown;
    }
    if (countdown <= 0) {
        // Set before the kill, so that nothing the kill sets off can count or win a second time.
        isGameCompleted = true;
        RequireComponent<BaseEntity>().Kill();
    }
    ShowCount(countdown);
}

void PaddleGameManager::BallDropped(SceneObject& ball) {
    if (isGameCompleted) {
        return;
    }
    ball.SetActive(false);
    // Five balls need min(3, 5) = 3 drops, two balls need 2, and a single ball restarts the game
    // at its first drop.
    if (++droppedBall >= std::min(DropsToRestart, static_cast<int>(GetBalls().size()))) {
        RestartGame();
    }
}

Task<> PaddleGameManager::FlashAndStartOver(Color color) {
    for (int flash = 0; flash < Flashes; ++flash) {
        // Goes by the colour on show. White text flashed in red turns red, white, red, white over
        // 4 * 0.3 = 1.2 seconds, and the line after the loop leaves it red.
        scoreText->SetColor(scoreText->GetColor() == color ? White : color);
        co_await Wait(FlashInterval);
    }
    scoreText->SetColor(color);
    if (!isGameCompleted) {  // A fourth ball may have won the game meanwhile.
        StartOver();
    }
}

void PaddleGameManager::TogglePause() {
    // Stores the new flag and compares the old one with it, so the code below runs only in the
    // frame where the pause begins or ends.
    if (std::exchange(lastIsPaused, Settings::isPaused) == Settings::isPaused) {
        return;
    }
    if (Settings::isPaused) {
        GamePaused();
    } else {
        GameResume();
    }
}

void PaddleGameManager::GamePaused() {
    for (const Ref<SceneObject>& ball : GetBalls()) {
        ball->RequireComponent<PaddleBall>().PauseMovement();
    }
    // A new pause during the "3, 2, 1" drops the pending wait by its name. Otherwise the old
    // countdown would run on and release the balls in the middle of the pause.
    CancelCalls(ResumeCountdown);
    // The cancelled countdown no longer reaches its own last line, so the panel is hidden here.
    gameResumeText->SetActive(false);
}

Task<> PaddleGameManager::GameResume() {
    gameResumeText->SetActive(true);
    // Shows 3, 2 and 1 for a second each, so the balls stay frozen for three seconds after the
    // pause flag is cleared.
    for (int seconds = ResumeSeconds; seconds > 0; --seconds) {
        gameResumeSecText->SetText(std::to_string(seconds));
        co_await Wait(1, ResumeCountdown);
    }
    for (const Ref<SceneObject>& ball : GetBalls()) {
        ball->RequireComponent<PaddleBall>().ResumeMovement();
    }
    gameResumeText->SetActive(false);
}

void BouncingBallGameManager::Describe(TypeBuilder<BouncingBallGameManager>& type) {
    type.Base<PaddleGameManager>().Field("balls", &BouncingBallGameManager::balls);
}

BouncingBallGameManager& BouncingBallGameManager::Instance() {
    return Zorvane::ServiceLocator::Instance().Resolve<BouncingBallGameManager>();
}

void BouncingBallGameManager::OnCreated() {
    auto& locator = Zorvane::ServiceLocator::Instance();
    if (locator.TryResolve<BouncingBallGameManager>()) {
        SetEnabled(false);
        Owner().Destroy();
    } else {
        // Instance() finds what is provided here, so the balls can reach the manager only after
        // its creation.
        locator.Provide(*this);
    }
}

Task<> BouncingBallGameManager::RestartGame() {
    return FlashAndStartOver(Red);
}

void PingPongGameManager::Describe(TypeBuilder<PingPongGameManager>& type) {
    type.Base<PaddleGameManager>().Field("ball", &PingPongGameManager::ball);
}

Task<> PingPongGameManager::RestartGame() {
    // Puts the full target on show while the text flashes; the other game shows it only in
    // StartOver.
    ShowCount(targetScore);
    // Flashing in the text's present colour makes it end as it began: from black it goes white,
    // black, white, black.
    return FlashAndStartOver(scoreText->GetColor());
}
