/*
 * Checks the skill mini games: straw, shooter, bricks, feeding, rose, chicks and sweets. Tests
 * either launch the game and go to the real level, or open a tiny inline level when exact hit
 * points, bullets or holes are needed. They step time until a state appears, act through the
 * finger or call a component directly, and then compare positions, readiness and pictures. Many
 * finish by letting the player solve the level, which shows that the disturbance before it left
 * the level winnable.
 */
#include <set>

#include "Assets/Scripts/Level/Behaviours/FillSprite.h"
#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/MiniGames/Bricks/Brick.h"
#include "Assets/Scripts/MiniGames/Bricks/Paddle.h"
#include "Assets/Scripts/MiniGames/Feeding/Food.h"
#include "Assets/Scripts/MiniGames/RosePlant/Leaf.h"
#include "Assets/Scripts/MiniGames/Shooter/Ally.h"
#include "Assets/Scripts/MiniGames/Shooter/Gun.h"
#include "Assets/Scripts/MiniGames/WhackAChick/Chick.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/Game/GameTest.h"

using namespace Engine;

namespace {

class SkillGamesTest : public GameTest {
protected:
    void Play(std::string_view level) {
        Launch();
        player.GoToLevel(level);
    }

    Vector2 PlaceOf(std::string_view name) { return player.WaitFor(name, 0).Position(); }

    // Compares the sprite itself with the one loaded from the path, so it relies on the same path
    // yielding the same sprite each time. The path is relative to the Levels folder.
    testing::AssertionResult Shows(std::string_view name, const std::string& picture) {
        return testing::AssertionResult(Get<SpriteRenderer>(name).GetSprite() ==
                                        Resources::Load<Sprite>("Levels/" + picture));
    }
};

TEST_F(SkillGamesTest, TheStrawMissesFirstAndEachMissWidensTheMark) {
    Play("StrawTap");
    // Waits until the swaying straw is within 0.035 of the wanted x and then presses it. The total
    // of one second afterwards lets the plunge end and the sway resume before the next attempt.
    const auto tapAt = [&](float x) {
        ASSERT_TRUE(StepUntil([&] { return std::abs(PlaceOf("Straw").x - x) < 0.035f; }));
        // Calls the handler directly, so the press takes effect at exactly the position just
        // waited for.
        Get<IColliderPointerHandler>("Straw").OnPressed();
        Advance(0.2f);
        player.Tap(Target::World({0, 0}));  // Does not count during the plunge.
        Advance(0.8f);
    };
    // Even a perfectly centered first try must miss. The third try at 0.25 still misses as well,
    // but the same 0.25 hits right after the loop, because the misses before it have widened the
    // mark.
    for (const float miss : {0.0f, 0.15f, 0.25f}) {
        tapAt(miss);
        EXPECT_TRUE(Get<BaseEntity>("Cup").IsReady()) << miss;
        EXPECT_NEAR(PlaceOf("Straw").y, 0.25f, 0.26f) << "back in its sway";
    }
    tapAt(0.25f);
    EXPECT_FALSE(Get<BaseEntity>("Cup").IsReady());
}

TEST_F(SkillGamesTest, AGunReusesItsSpentBulletsAndNeedsAnActiveMuzzle) {
    WriteResource("Shot.json", R"({"Bullet": {}, "CircleCollider": {"radius": 0.1, "isTrigger": true}})");
    // A delay of 99 seconds keeps the gun from firing by itself, so the bullets counted below come
    // from the explicit calls.
    OpenLevel(R"({"children": {
      "Cannon": {"Gun": {"bulletTemplate": "Shot.json", "spawnPositions": ["Off", "On"], "delayMin": 99, "delayMax": 99}},
      "Off": {"active": false}, "On": {"position": [2, 1]}}})");
    auto& gun = Get<GameGalaxyShooter::Gun>("Cannon");
    // Holds the search function, not its result, so each call looks at the scene as it is at that
    // moment.
    const auto flying = Scene::FindComponents<GameGalaxyShooter::Bullet>;

    Settings::isPaused = true;
    // Both bullets start at On, since Off is inactive, and therefore overlap. The pause must keep
    // that contact from spending them.
    gun.Spawn();
    gun.Spawn();
    Step(3);
    const auto pool = flying();
    ASSERT_EQ(pool.size(), 2u) << "they touch, but the game is paused";
    EXPECT_THAT(pool[0]->Owner().Position(), IsNear(Vector3(2, 1, 0)));

    Settings::isPaused = false;
    gun.Spawn();
    // Neither of the first two is spent yet, so nothing can be reused and a third bullet has to be
    // made.
    EXPECT_EQ(flying().size(), 3u);
    Step(3);
    // With the pause over, the overlapping bullets have spent each other. A spent bullet is
    // deactivated but kept, and the next shot must wake this same object.
    ASSERT_FALSE(pool[0]->Owner().IsActive());
    gun.Spawn();
    EXPECT_TRUE(pool[0]->Owner().IsActive());

    const auto before = flying();
    Player::Find("On")->SetActive(false);
    // With no active muzzle left, a shot must do nothing: neither a new bullet nor a woken one.
    gun.Spawn();
    EXPECT_EQ(flying(), before);
}

TEST_F(SkillGamesTest, RainKnocksTheRocketOutAndItComesBackToWin) {
    Play("Shooter");
    const Vector2 start = PlaceOf("Rocket");
    auto& gun = Get<GameGalaxyShooter::Gun>("Muzzle");
    gun.SetEnabled(false);  // Or it would dry the cloud before the cloud could rain.
    player.Drag("Rocket", Target::World({1.7f, start.y}));
    // The muzzle vanishing is the sign that the rocket was hit. Disabling the gun component did
    // not hide its object, so the two cannot be confused.
    ASSERT_TRUE(StepUntil([] { return !Player::Find("Muzzle"); }));
    Advance(0.1f);
    Get<GameGalaxyShooter::Ally>("Rocket").Kill();  // A second hit must not double the way back.
    EXPECT_LT(PlaceOf("Rocket").y, -20);

    // The way back must fit into about two seconds in spite of the second kill, and it leads to
    // the starting place, not to the x of 1.7 where the rain struck.
    ASSERT_TRUE(StepUntil([] { return Player::Find("Muzzle") != nullptr; }, 2.1f));
    EXPECT_THAT(PlaceOf("Rocket"), IsNear(start));
    gun.SetEnabled(true);
    EXPECT_NO_THROW(player.Solve());
}

TEST_F(SkillGamesTest, ABrickShowsItsWearAndDiesOfItsLastHit) {
    // The pictures run from most worn to whole. From 4 hit points, the hits leaving 3 and 2 still
    // show the whole ice, the one leaving 1 shows the cracked ice, and the fourth ends the brick.
    OpenLevel(R"({"children": {"Wall": {"SpriteRenderer": {}, "BoxCollider": {"size": [1, 1]},
      "Brick": {"hp": 4, "spriteList": ["Levels/Bricks/ice-cracked.svg", "Levels/Bricks/ice.svg"]}}}})");
    auto& brick = Get<GameBrick::Brick>("Wall");
    for (const char* picture : {"Bricks/ice.svg", "Bricks/ice.svg", "Bricks/ice-cracked.svg"}) {
        // The contact is reported by hand with the brick's own collider, so no ball or physics
        // step is involved.
        brick.OnCollisionContact(Get<Collider>("Wall"));
        EXPECT_TRUE(Shows("Wall", picture));
        EXPECT_TRUE(brick.IsReady());
    }
    brick.OnCollisionContact(Get<Collider>("Wall"));
    EXPECT_FALSE(brick.IsReady());
}

TEST_F(SkillGamesTest, TheSnowballRestsInAPauseAndComesBackToTheSledWhenMissed) {
    Play("Bricks");
    const auto& paddle = Get<GameBrick::Paddle>("Sled");
    player.Drag("Sled", Target::World({-4, -4}));
    // Confirms that the drag has sent the snowball off; otherwise the wait for its return below
    // would succeed at once.
    ASSERT_FALSE(paddle.IsCarrying());

    Settings::isPaused = true;
    const Vector2 frozen = PlaceOf("Snowball");
    Advance(1);
    EXPECT_THAT(PlaceOf("Snowball"), IsNear(frozen));
    Settings::isPaused = false;

    // Nobody moves the sled meanwhile, so the ball is eventually missed and must return to being
    // carried.
    ASSERT_TRUE(StepUntil([&] { return paddle.IsCarrying(); }));
    // A long rest without input: the ball must stay on the sled, aligned with it and at its
    // expected scale.
    Advance(9);
    EXPECT_FLOAT_EQ(PlaceOf("Snowball").x, PlaceOf("Sled").x);
    EXPECT_THAT(Player::Find("Snowball")->LocalScale(), IsNear(Vector3(2, 2, 1)));
    EXPECT_NO_THROW(player.Solve());
}

TEST_F(SkillGamesTest, FoodIsEatenOnlyAtTheMouthAndGoesBackToItsPlate) {
    Play("Feeding");
    // Noted before the press, as the place the food must return to however often it is caught.
    const Vector2 plate = PlaceOf("Corn");
    player.Press("Corn");
    player.MoveTo("Carrot");
    // Three seconds over Carrot with Corn in hand: longer than the 2.6 a whole meal takes, so
    // eating away from the mouth would show in the meter. Carrot must stay untouched too, which
    // the last line checks.
    player.Wait(3);
    player.MoveTo("Mouth", 0.1f);
    player.Wait(0.5f);
    EXPECT_TRUE(Player::Find("EatingFace"));
    EXPECT_TRUE(Shows("Corn", "Feeding/corn-2.svg")) << "the first bite counts for a quarter of a second";
    // Half a second at the mouth plus the quarter credited for the first bite makes 0.75 of 2.6, a
    // fill of about 0.29.
    EXPECT_NEAR(Get<FillSprite>("Meter").FillAmount(), 0.75f / 2.6f, 0.05f) << "the meter shows how much is eaten";

    player.Release();
    Step(4);
    EXPECT_FALSE(Player::Find("Meter"));
    // The second hold begins away from the plate, and that place must not become the food's new
    // home.
    player.Hold("Corn", 0.1f);  // Caught on its way back.
    player.Wait(3);
    EXPECT_THAT(PlaceOf("Corn"), IsNear(plate));
    EXPECT_TRUE(Player::Find("NormalFace"));
    EXPECT_TRUE(Shows("Carrot", "Feeding/carrot-1.svg"));
}

TEST_F(SkillGamesTest, AnUnpluckedRoseRunsOutOfTimeAndBloomsAfterARevive) {
    using GameCayHoaHong::Leaf;
    Play("RosePlant");
    ASSERT_TRUE(StepUntil([] { return Scene::FindComponent<Leaf>() != nullptr; }));
    Advance(2);
    player.Tap(*Scene::FindComponent<Leaf>());  // Still green, so it stays.
    EXPECT_TRUE(Scene::FindComponent<Leaf>()->IsReady());

    // Nobody plucks a leaf, so the time runs out. The limit of 130 seconds leaves room for the
    // level's own clock.
    player.WaitFor("OutOfTimeDialog", 130);
    const auto leaves = Scene::FindComponents<Leaf>();
    EXPECT_EQ(leaves.size(), 10u);
    // Yellow leaves and a rose that is still a bud show the lost state, which the revive below has
    // to turn into a full bloom.
    EXPECT_TRUE(std::ranges::all_of(leaves, &Leaf::IsYellow));
    EXPECT_TRUE(Shows("Rose", "RosePlant/rose-bud.svg"));

    player.Click("OutOfTimeDialog/WatchAd");
    ASSERT_TRUE(player.WaitUntil([] { return !Player::Find("OutOfTimeDialog"); }));
    ASSERT_NO_THROW(player.Solve());
    EXPECT_TRUE(Shows("Rose", "RosePlant/rose-big.svg"));
    EXPECT_TRUE(std::ranges::none_of(Scene::FindComponents<Leaf>(), &Leaf::IsYellow));
}

TEST_F(SkillGamesTest, ChicksNeverShareABasketAndCannotBeCaughtWhileHidden) {
    Play("WhackAChick");
    const auto chicks = Scene::FindComponents<GameDapGa::Chick>();
    // The sorting order serves as the mark of the basket a chick sits in. The "template" keyword
    // is required because the parameter's type is deduced.
    const auto order = [](const auto* chick) {
        return chick->template RequireComponent<SortingGroup>().SortingOrder();
    };
    for (int wave = 0; wave < 20; ++wave) {
        const int before = order(chicks[0]);
        // A new wave is recognized by the first chick's order changing, so the chick must move to
        // a different basket each time and do so within 2.1 seconds.
        ASSERT_TRUE(StepUntil([&] { return order(chicks[0]) != before; }, 2.1f));
        // A set drops duplicates, so it is as large as the list of chicks only if no two share a
        // basket.
        std::set<int> baskets;
        std::ranges::transform(chicks, std::inserter(baskets, baskets.end()), order);
        EXPECT_EQ(baskets.size(), chicks.size());

        // By now the chick is hidden again, so the tap must not catch it and every chick has to
        // stay ready.
        Advance(1.8f);
        if (chicks[0]->Owner().Position().y > -5) {  // Lower down, the screen's buttons are in the way.
            player.Tap(*chicks[0]);
        }
        ASSERT_TRUE(std::ranges::all_of(chicks, &BaseEntity::IsReady)) << "wave " << wave;
    }
}

TEST_F(SkillGamesTest, AChickWithNoFreeHoleStaysWhereItIs) {
    OpenLevel(R"({"GameDapGa": {"holes": ["Hole"], "chicks": ["First", "Second"]}, "children": {
      "Hole": {"BoxCollider": {"size": [1, 6]}},
      "First": {"position": [3, 0], "Chick": {}, "SortingGroup": {}},
      "Second": {"position": [4, 0], "Chick": {}, "SortingGroup": {}}}})");
    // One hole for two chicks: First takes it and is moved to the hole's x, near the lower edge of
    // its collider at -3. Second finds none free, keeps its place and an error is logged.
    Step(2);
    EXPECT_THAT(PlaceOf("First"), IsNear(Vector2(0, -2.5f)));
    EXPECT_THAT(PlaceOf("Second"), IsNear(Vector2(4, 0)));
    EXPECT_THAT(Logged(LogLevel::Error), testing::Contains("Khong co lo trong."));
}

TEST_F(SkillGamesTest, ASweetDroppedInTheWrongJarComesBackToTheTray) {
    Play("CandySort");
    player.Drag("Berry3", "LemonJar");
    // Leaves time for the sweet to travel back. Solving the level afterwards shows that it can
    // still be sorted into the right jar.
    Advance(4);
    EXPECT_GT(PlaceOf("Berry3").y, 0);
    EXPECT_NO_THROW(player.Solve());
}

}  // namespace
