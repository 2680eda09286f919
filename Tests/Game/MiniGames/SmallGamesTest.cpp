/*
 * Plays small mini-games through simulated touches and stepped time, then checks what their
 * objects show. Some tests launch the game and go to a level by name, while others open a tiny
 * scene written as JSON, so that one component can be watched almost alone. Settings::isPaused is
 * state shared with the game code, so the tests that set it clear it again before play goes on.
 */
#include <algorithm>
#include <set>

#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/MiniGames/BalloonPump/OngBom.h"
#include "Assets/Scripts/MiniGames/HoldTheBall/HoldTheBall.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/WorldText.h"
#include "Tests/Support/Game/GameTest.h"

using namespace Engine;

namespace {

class SmallGamesTest : public GameTest {
protected:
    SceneObject& Object(std::string_view name) { return player.WaitFor(name, 0); }
    // The angle is taken as a signed difference from 0, so a hand turned to 340 degrees reads as
    // -20 and can be compared without a wrap at 360.
    float AngleOf(std::string_view name) { return Math::DeltaAngle(0, Object(name).EulerAngles().z); }

    void Play(std::string_view level) {
        Launch();
        player.GoToLevel(level);
    }
};

TEST_F(SmallGamesTest, TheCookerWaitsForTheFoodAndForPowerAndLocksAtTheTop) {
    Play("HotPot");
    // Button state carries over from one call to the next, so the expectations below form one long
    // sequence and cannot be reordered.
    const auto displayAfter = [this](std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) {
            player.Tap(button);
        }
        return Get<WorldText>("Display").Text();
    };
    EXPECT_EQ(displayAfter({"Power"}), "");

    for (const char* food : {"Mushroom", "Shrimp", "Greens", "Corn"}) {
        Get<BaseEntity>(food).Kill();
    }
    EXPECT_EQ(displayAfter({"Plus"}), "");
    // Minus at 0 stays at 0. The next line then gives 0 + 3 - 1 = 2, and switching off and on
    // starts again from 0, not from 2.
    EXPECT_EQ(displayAfter({"Power", "Minus"}), "0");
    EXPECT_EQ(displayAfter({"Plus", "Plus", "Plus", "Minus"}), "2");
    EXPECT_EQ(displayAfter({"Power"}), "");
    EXPECT_EQ(displayAfter({"Power"}), "0");
    // Five presses of Plus reach the top, after which neither Minus nor Power changes the display.
    EXPECT_EQ(displayAfter({"Plus", "Plus", "Plus", "Plus", "Plus", "Minus", "Power"}), "5");

    // The pot must still be ready 2.5 seconds after the lock and no longer so at 3.1.
    Advance(2.5f);
    EXPECT_TRUE(Get<BaseEntity>("Pot").IsReady());
    Advance(0.6f);
    EXPECT_FALSE(Get<BaseEntity>("Pot").IsReady());
}

TEST_F(SmallGamesTest, ABallInTheWaterEmptiesTheClockAndTheGameCanStillBeWon) {
    Play("HoldTheBall");
    const Ref ball = Object("Ball");
    ASSERT_TRUE(StepUntil([&] { return ball->Position().y < -3; }, 5));
    EXPECT_LT(AngleOf("Clock/Hand"), -20);
    ASSERT_TRUE(StepUntil([&] { return ball->Position().y > 0; }, 1));
    Step();
    EXPECT_NEAR(AngleOf("Clock/Hand"), 0, 2);

    EXPECT_NO_THROW(player.Solve());
}

TEST_F(SmallGamesTest, ABallThatDropsDuringAPauseStaysInPlay) {
    Play("HoldTheBall");
    Settings::isPaused = true;
    // Six seconds is longer than the five within which the test above sees an untouched ball fall
    // below -3, so a ball that moved on during the pause would show up here.
    Advance(6);
    Settings::isPaused = false;
    Advance(20);
    EXPECT_FALSE(GamePlayer::HasWon());
    EXPECT_NO_THROW(player.Solve());
}

TEST_F(SmallGamesTest, TheClockFillsOnlyWhileTheGameIsPlayed) {
    OpenLevel(R"({"children": {"Dial": {"GameHold.Clock": {"Fill": "."}}}})");
    auto& clock = Get<GameHold::Clock>("Dial");
    clock.Kill();
    // Only played time may count: 4.9 seconds is not enough and 4.97 is. Had the paused second
    // counted, the clock would already stand at 5.9 at the first check.
    Advance(4.9f);
    Settings::isPaused = true;
    Advance(1);
    EXPECT_EQ(clock.GetResult(), EResult::NotSet);

    Settings::isPaused = false;
    Advance(0.07f);
    EXPECT_EQ(clock.GetResult(), EResult::LevelCompleted);
}

// The constructor leaves a press held at the centre of the pump, so each test starts with the
// finger down and only has to move it. The pump's collider reaches from -4 to 4 in height.
class PumpTest : public SmallGamesTest {
protected:
    PumpTest() {
        OpenLevel(R"({"children": {
            "Pump": {"BoxCollider": {"size": [4, 8]}, "OngBom": {"balloons": ["A", "B"], "head": "Nozzle"}},
            "Nozzle": {"position": [3, 0]},
            "A": {"scale": 0.5, "BaseEntity": {}},
            "B": {"scale": 0.5, "BaseEntity": {}}
        }})");
        player.Press(Target::World({0, 0}));
    }

    void MoveTo(float y, float seconds = 1) { player.MoveTo(Target::World({0, y}), seconds); }
    // Both balloons start at a scale of 0.5, so taking 1 from their sum makes the growth 0 before
    // any pumping.
    float Growth() { return Object("A").LocalScale().x + Object("B").LocalScale().x - 1; }

    // Expects the finger at height 0 and brings it back there, so strokes can follow one another.
    void Pump(int strokes) {
        for (int stroke = 0; stroke < strokes; ++stroke) {
            MoveTo(-2);
            MoveTo(0);
        }
    }
};

TEST_F(PumpTest, OnlyDownwardMovesWithinTheStrokeInflate) {
    // A drop of 3 units within a single frame adds nothing, and neither does the way up from -3 to
    // -2. Only the slower move down to -5 inflates, and its end lies outside the collider.
    MoveTo(-3, Frame);
    EXPECT_EQ(Growth(), 0);
    MoveTo(-2);
    EXPECT_EQ(Growth(), 0);
    MoveTo(-5);
    EXPECT_NEAR(Growth(), 0.1f, 0.01f);
}

TEST_F(PumpTest, EachBalloonTakesItsOwnPressAndAnEmptyPumpIsHarmless) {
    auto& pump = Get<GameBomBongBong::OngBom>("Pump");
    // Six strokes in one press add 0.5 in all and leave the level open. It takes a release and a
    // second press for the remaining pumping to complete it.
    Pump(6);
    EXPECT_NEAR(Growth(), 0.5f, 0.01f);
    EXPECT_EQ(pump.GetResult(), EResult::NotSet);

    player.Release();
    EXPECT_THAT(Object("A").Position(), IsNear(Vector3(3, 0, 0)));
    EXPECT_THAT(Object("B").Position(), IsNear(Vector3(3, 0, 0)));
    player.Press(Target::World({0, 0}));
    Pump(3);
    player.Release();
    // One more downward stroke comes before the checks, so an exception that it raised would be
    // found by TakeExceptions.
    player.Drag(Target::World({0, 0}), Target::World({0, -2}));
    EXPECT_EQ(pump.GetResult(), EResult::LevelCompleted);
    EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
}

TEST_F(SmallGamesTest, ASlipperIsStraightWhileHeldAndOnceKilled) {
    OpenLevel(R"({"children": {"Slipper": {"CircleCollider": {"radius": 1}, "Dep": {}}}})");
    const float askew = AngleOf("Slipper");
    // Without a clear tilt at the start, the checks for an angle near 0 would prove nothing.
    ASSERT_GT(std::abs(askew), 1);

    player.Press("Slipper");
    Advance(0.2f);
    EXPECT_NEAR(AngleOf("Slipper"), 0, 0.1f);
    player.Release();
    Advance(0.2f);
    EXPECT_NEAR(AngleOf("Slipper"), askew, 0.1f);

    player.Press("Slipper");
    // The kill comes while the slipper is still held, so the release after it must not bring the
    // tilt back.
    Get<BaseEntity>("Slipper").Kill();
    player.Release();
    Advance(0.2f);
    EXPECT_NEAR(AngleOf("Slipper"), 0, 0.1f);
}

TEST_F(SmallGamesTest, TheMilkAndItsGaugeRiseAtEveryContactEvenOneThatDoesNotCount) {
    OpenLevel(R"({"children": {
        "Bottle": {
            "BoxCollider": {"size": [1, 1], "isTrigger": true}, "BaseEntity": {},
            "BinhSua": {"hp": 3, "milk": "Milk"}, "ControlMask": {"hp": 3, "_mask": "Gauge"}
        },
        "Milk": {"SpriteRenderer": {"sprite": "Levels/Milking/milk.svg", "drawMode": "Sliced", "size": [2, 1]}},
        "Gauge": {"scale": [1, 6]},
        "Drop": {"position": [0, 4], "CircleCollider": {"radius": 0.2}}
    }})");
    // Each call makes one contact: the drop is put into the bottle, then taken 4 units away, with
    // two steps at each place so that the contact can begin and end.
    const auto drip = [this] {
        for (const float y : {0.0f, 4.0f}) {
            Object("Drop").SetPosition({0, y, 0});
            Step(2);
        }
    };
    drip();
    drip();
    Settings::isPaused = true;
    drip();
    // Three contacts have been made, one of them during the pause. The milk has gone from its
    // authored height of 1 to 1.6 and the gauge stands at its full authored scale, yet the bottle,
    // with 3 hp, has only two that count. The next drip is the third.
    EXPECT_THAT(Get<SpriteRenderer>("Milk").Size(), IsNear(Vector2(2, 1.6f)));
    EXPECT_THAT(Object("Gauge").LocalScale(), IsNear(Vector3(1, 6, 1)));
    EXPECT_TRUE(Get<BaseEntity>("Bottle").IsReady());

    Settings::isPaused = false;
    drip();
    EXPECT_FALSE(Get<BaseEntity>("Bottle").IsReady());
}

TEST_F(SmallGamesTest, AHeldBushShedsTenBlossomsAShakeAndSettlesAfterTheTenth) {
    Play("FlowerBush");
    const Ref blossoms = Object("Blossoms");
    // Counts active children only, so a blossom that is switched off but still in the list is
    // taken as shed.
    const auto left = [&] { return std::ranges::count_if(blossoms->Children(), &SceneObject::IsActive); };

    player.Press(*blossoms);
    Advance(0.15f);
    EXPECT_EQ(left(), 90);
    Advance(0.3f);
    EXPECT_EQ(left(), 80);

    Settings::isPaused = true;
    Advance(2);
    EXPECT_EQ(left(), 80);
    EXPECT_LE(std::abs(AngleOf("Bush")), 2);

    Settings::isPaused = false;
    // Eight more lots of ten must fall in the next 2.4 seconds. The bush is still ready after 2 of
    // them.
    Advance(2);
    EXPECT_TRUE(Get<BaseEntity>("Bush").IsReady());
    Advance(0.4f);
    EXPECT_FALSE(Get<BaseEntity>("Bush").IsReady());
    EXPECT_EQ(left(), 0);
}

TEST_F(SmallGamesTest, AMosquitoDodgesDiagonallyAndTakesOneToThreePresses) {
    OpenLevel("{}");
    std::set<int> pressesTaken;
    for (int round = 0; round < 20; ++round) {
        SceneObject& mosquito = Spawn(R"({"CircleCollider": {"radius": 0.5}, "Mosquito": {"killState": false}})");
        Step();
        int presses = 0;
        // The limit of five ends the round for a mosquito that never dies, and the count of 5 then
        // fails the check on the set.
        for (; mosquito.IsActive() && presses < 5; ++presses) {
            const Vector2 before = mosquito.Position();
            player.Tap(mosquito);
            Advance(0.15f);
            // A dodge moves it by 1 on both axes, in whichever direction, while the press that
            // kills leaves it in place.
            EXPECT_THAT(glm::abs(Vector2(mosquito.Position()) - before), IsNear(Vector2(mosquito.IsActive() ? 1 : 0)));
        }
        pressesTaken.insert(presses);
    }
    // The set drops repeats and sorts, so each of 1, 2 and 3 must have come up at least once in
    // the twenty rounds, and no other count.
    EXPECT_THAT(pressesTaken, testing::ElementsAre(1, 2, 3));
}

TEST_F(SmallGamesTest, ABalloonWearsOneWholeSkinAndIsTouchedByItsShape) {
    OpenLevel("{}");
    std::set<const Sprite*> worn;
    for (int round = 0; round < 12; ++round) {
        SceneObject& balloon = Spawn(R"({
            "SpriteRenderer": {}, "PolygonCollider": {"paths": [[[5, 5], [6, 5], [5, 6]]]},
            "BalloonAndRope": {"_balloon": ".", "_rope": "Rope", "_skinBalloons": [
                {"balloon": "Levels/Balloons/balloon-red.svg", "rope": "Levels/Balloons/balloon-red.svg"},
                {"balloon": "Levels/Balloons/balloon-star.svg", "rope": "Levels/Balloons/balloon-star.svg"}
            ]},
            "children": {"Rope": {"SpriteRenderer": {}}}
        })");
        const auto& skin = balloon.RequireComponent<SpriteRenderer>().GetSprite();
        worn.insert(skin.get());
        // Each skin names one file for both balloon and rope, so equal sprites show that both came
        // from the same entry.
        EXPECT_EQ(balloon.Child(0).RequireComponent<SpriteRenderer>().GetSprite(), skin);
        // The authored triangle lies out at (5, 5), so a hit at the sprite's centre shows that the
        // collider was reshaped. The miss near the corner shows that it follows the outline, not
        // the rectangle.
        EXPECT_TRUE(balloon.RequireComponent<Collider>().OverlapsPoint(skin->LocalRect().Center()));
        EXPECT_FALSE(balloon.RequireComponent<Collider>().OverlapsPoint(skin->LocalRect().min + 0.1f));
    }
    EXPECT_EQ(worn.size(), 2u);
}

TEST_F(SmallGamesTest, TheResetTriggerSendsBackEntitiesAndNothingElse) {
    OpenLevel(R"({"children": {
        "Floor": {"BoxCollider": {"size": [4, 1], "isTrigger": true}, "ResetPosition": {"_resetPos": "Tray"}},
        "Tray": {"position": [2, 4]},
        "Sweet": {"CircleCollider": {"radius": 0.5}, "BaseEntity": {}},
        "Wall": {"CircleCollider": {"radius": 0.5}}
    }})");
    // Both circles start at the origin, inside the floor's trigger. They differ only in that the
    // sweet has a BaseEntity.
    Step(2);
    EXPECT_THAT(Object("Sweet").Position(), IsNear(Vector3(2, 4, 0)));
    EXPECT_THAT(Object("Wall").Position(), IsNear(Vector3(0)));
}

}  // namespace
