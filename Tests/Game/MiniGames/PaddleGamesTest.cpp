/*
 * Plays the two paddle games, checking lost rounds, scoring, pauses and paddle reach, and adds one
 * test for a jumping spectator. Most tests open a real level, some with a few objects overridden,
 * and read the scoreboard text, the number of balls in the scene and object positions. A shared
 * helper loses a round on purpose by steering the paddle away from the balls, after which the
 * tests watch the restart. Times are chosen close to the changes they check, so altering a
 * duration in the games can shift these checks.
 */
#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Level/Entities/BaseEntity.h"
#include "Assets/Scripts/MiniGames/Paddle/PaddleBall.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/Game/GameTest.h"

using namespace Engine;

namespace {

class PaddleGamesTest : public GameTest {
protected:
    /// A real level, with these of its objects changed.
    void Open(std::string_view level, std::string_view children = "") {
        // The level file is included and the given text is pasted in as members of "children", so
        // it must be written without outer braces. Empty text leaves the level as it is.
        OpenLevel(fmt::format(R"({{"include": "Levels/{}/Level.json", "children": {{{}}}}})", level, children));
    }

    WorldText& Count() { return Get<WorldText>("Scoreboard/Count"); }
    static std::size_t BallsInPlay() { return Scene::FindComponents<PaddleBall>().size(); }
    static Vector3 PlaceOf(std::string_view name) { return Player::Find(name)->Position(); }

    /// Lets one ball bounce, and then keeps the paddle from the balls until all have dropped: it goes to the far side
    /// of the lowest one.
    void Lose() {
        const std::string target = Count().Text();
        // A failed assertion here leaves this helper alone, not the calling test, which is why
        // callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(player.WaitUntil([&] { return Count().Text() != target; }));
        player.Press("Paddle");
        // At 0.1 seconds a move this gives the balls about a minute to drop.
        for (int move = 0; move < 600 && BallsInPlay() > 0; ++move) {
            const auto balls = Scene::FindComponents<PaddleBall>();
            // The loop condition has just found a ball in play, so the list is not empty and the
            // iterator may be dereferenced.
            const PaddleBall* lowest =
                *std::ranges::min_element(balls, {}, [](const PaddleBall* ball) { return ball->Owner().Position().y; });
            const bool toTheRight = lowest->Owner().Position().x > PlaceOf("Paddle").x;
            // Moves only sideways. With the lowest ball to the right of the paddle it heads for x
            // = -5, otherwise for x = 5.
            player.MoveTo(Target::World({toTheRight ? -5.0f : 5.0f, PlaceOf("Paddle").y}), 0.1f);
        }
        // Comes before the final check so that the finger is lifted even if balls are left over.
        player.Release();
        ASSERT_EQ(BallsInPlay(), 0U);
    }
};

TEST_F(PaddleGamesTest, DroppingEveryBallFlashesAndRestartsTheCountAndTheLevelCanStillBeWon) {
    Launch();
    for (const auto& [level, balls] : {std::pair{"BouncingBalls", 3u}, {"PingPong", 1u}}) {
        SCOPED_TRACE(level);
        player.GoToLevel(level);
        // Has to be read before the round is lost, since a bounce changes the count.
        const std::string target = Count().Text();
        const Color color = Count().GetColor();
        ASSERT_NO_FATAL_FAILURE(Lose());

        // Records each change of color, not each frame. The first entry is taken right after the
        // last drop, when the count is already in its flash color, so two flashes read as blank,
        // normal, blank, normal.
        std::vector<Color> shown{Count().GetColor()};
        ASSERT_TRUE(player.WaitUntil([&] {
            if (Count().GetColor() != shown.back()) {
                shown.push_back(Count().GetColor());
            }
            return BallsInPlay() > 0;
        }));
        EXPECT_THAT(shown, testing::ElementsAre(Color{}, color, Color{}, color));
        EXPECT_EQ(Count().Text(), target);
        EXPECT_EQ(BallsInPlay(), balls);
        EXPECT_NO_THROW(player.Solve());
    }
}

TEST_F(PaddleGamesTest, AGameOfTwoBallsRestartsAtTheSecondDrop) {
    // Green is switched off as well as left out of the manager's list, so it cannot be counted as
    // a ball in play. A restart after two drops shows that the manager goes by its own list, not
    // by the usual three.
    Open("BouncingBalls", R"("Game": {"BouncingBallGameManager": {"balls": ["Balls/Red", "Balls/Blue"]}},
                             "Balls": {"children": {"Green": {"active": false}}})");
    ASSERT_NO_FATAL_FAILURE(Lose());
    player.Wait(1.3f);
    EXPECT_EQ(BallsInPlay(), 2u);
}

TEST_F(PaddleGamesTest, ATargetOfNothingIsReachedAtTheFirstBounce) {
    Open("PingPong", R"("Game": {"PingPongGameManager": {"targetScore": 0}})");
    // A target of zero must not finish the game on opening; it takes a bounce. The count then
    // stays at "0" and does not drop below it.
    EXPECT_TRUE(Get<BaseEntity>("Game").IsReady());
    EXPECT_TRUE(player.WaitUntil([&] { return !Get<BaseEntity>("Game").IsReady(); }, 2));
    EXPECT_EQ(Count().Text(), "0");
}

TEST_F(PaddleGamesTest, TheBallWaitsForACountdownThatEachPauseStartsOver) {
    Open("PingPong");
    // Pauses for two frames and checks that the countdown panel stays hidden meanwhile. The
    // countdown begins once the pause is lifted.
    const auto pause = [this] {
        Settings::isPaused = true;
        player.Step(2);
        EXPECT_FALSE(Player::Find("ResumePanel"));
        Settings::isPaused = false;
    };
    pause();
    const Vector3 frozen = PlaceOf("Ball");
    // Half of the first countdown passes before the second pause, so seeing "3" again below proves
    // that it started over.
    player.Wait(1.5f);
    pause();
    for (const char* seconds : {"3", "2", "1"}) {
        // Samples at 0.9, 1.8 and 2.7 seconds, each shortly before the number changes. The wait
        // after the loop passes the three second mark, when the panel goes and the ball moves.
        player.Wait(0.9f);
        EXPECT_EQ(Get<Text>("ResumePanel/Seconds").GetText(), seconds);
        EXPECT_EQ(PlaceOf("Ball"), frozen);
    }
    player.Wait(0.5f);
    EXPECT_FALSE(Player::Find("ResumePanel"));
    EXPECT_NE(PlaceOf("Ball"), frozen);
}

TEST_F(PaddleGamesTest, ThePaddleFollowsOnlyAPressThatBeganOnItAndStaysInReach) {
    Open("PingPong");
    const Vector3 start = PlaceOf("Paddle");
    // The finger is lifted during the pause, and the paddle must not go on believing that it is
    // held. The drag that follows starts away from it, so any sideways movement would betray a
    // leftover hold.
    player.Press("Paddle");
    Settings::isPaused = true;
    player.Release();
    Settings::isPaused = false;
    player.Drag(Target::World({4, 2}), Target::World({1, start.y}));
    EXPECT_NEAR(PlaceOf("Paddle").x, start.x, 1e-3);

    // The bat, 3.7 wide, stays whole in view, and its edge reaches the side.
    player.Drag("Paddle", Target::World({30, 3}));
    player.Wait(0.2f);
    // Half of 3.7 is 1.85, the distance the center keeps from the side. Upwards the paddle gives
    // way by just 0.6, however high the finger goes.
    EXPECT_NEAR(PlaceOf("Paddle").x, LevelView::Current().PlayArea().max.x - 1.85f, 1e-3);
    EXPECT_NEAR(PlaceOf("Paddle").y, start.y + 0.6f, 1e-3);
}

TEST_F(PaddleGamesTest, ASpectatorOnARaisedBenchLandsWhereItSat) {
    OpenLevel(R"({"children": {"Bench": {"position": [0, 3], "children": {
        "Spectator": {"position": [0, 1], "CatJump": {"bounceHeight": 0.5, "bounceDuration": 1}}}}}})");
    Get<CatJump>("Spectator").PlayJumpAnimation();
    player.Wait(0.5f);
    // The bench at 3 plus the local 1 puts the spectator at 4 in the world. Halfway through the
    // one second jump it is 0.5 higher, and it must land on 4 again; treating the local height as
    // a world height would bring it down to 1.
    EXPECT_NEAR(PlaceOf("Spectator").y, 4.5f, 0.01);
    player.Wait(0.6f);
    EXPECT_FLOAT_EQ(PlaceOf("Spectator").y, 4);
}

}  // namespace
