/*
 * Plays real levels through the pointer, as a newcomer would, and checks the hints, movements and
 * state that answer. Open launches the game and enters a level, the inherited player then presses,
 * drags and waits, and the expectations read live scene objects by path. Positions are looked up
 * just before they are used, so gestures follow the level's layout, but object names and hint
 * texts are fixed here and must change together with the levels. Tests that cover several screen
 * shapes set the size before each launch.
 */
#include "Assets/Scripts/Level/Behaviours/FillSprite.h"
#include "Assets/Scripts/Level/Cleaning/ClearSpriteManager.h"
#include "Assets/Scripts/Level/Entities/BaseEntity.h"
#include "Assets/Scripts/MiniGames/RosePlant/Leaf.h"
#include "Engine/Core/SettingsStore.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/WorldText.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Surface/ScratchCard.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/Game/GameTest.h"

using namespace Engine;

namespace {

/// What a player who has never seen a level tries first, through the pointer, and what the level answers.
class FirstTouchTest : public GameTest {
protected:
    // Launches anew on each call, so one test can visit several levels or screen sizes. Options
    // and stored settings have to be set before the call to be in place at launch.
    void Open(std::string_view level) {
        Launch();
        player.GoToLevel(level);
    }

    // A failed ASSERT here leaves only this helper, not the calling test; its job is to keep Get
    // from being asked for an object that is not there.
    void Shown(std::string_view name, std::string_view text) {
        ASSERT_TRUE(Player::Find(name)) << name << " is not shown";
        EXPECT_EQ(Get<WorldText>(name).Text(), text);
    }
};

TEST_F(FirstTouchTest, TheRugSaysTheVacuumComesFirstBeforeAWrongToolCostsAHeart) {
    Open("RugCleaning");
    const auto hearts = [] { return Service<ClearSpriteManager>().CurrentHp(); };
    ASSERT_EQ(hearts(), 3);

    // A tap with the wrong tool only brings the hint, so the hearts stay at 3. Using that kind of
    // tool on the rug, as the drag below does, brings the same hint and takes them to 2.
    player.Tap("Sponge");
    EXPECT_EQ(hearts(), 3);
    Shown("TurnHint", "Vacuum first!");

    player.Wait(2);
    player.Drag("Shower", "Rug");
    EXPECT_EQ(hearts(), 2);
    Shown("TurnHint", "Vacuum first!");
}

TEST_F(FirstTouchTest, TheTeapotFillsTheCupItIsHeldOverAndReachesEveryCupOnScreen) {
    // The width-to-height ratios are about 0.43, 0.56 and 0.75, so the cups and the held pot are
    // tried against narrow and wide views alike.
    for (const Vector2Int screen : {Vector2Int{540, 1260}, Vector2Int{720, 1280}, Vector2Int{768, 1024}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        Options().screenSize = screen;
        Open("TeaTime");
        const auto tea = [this](int cup) { return Get<FillSprite>(fmt::format("Guest{}/Cup/Tea", cup)).FillAmount(); };
        // One press holds the pot for all three cups; it is let go only after the loop, so moving
        // from cup to cup is part of what is tested.
        player.Press("Teapot");
        for (const int cup : {3, 1, 2}) {
            SCOPED_TRACE(fmt::format("cup {}", cup));
            // The finger holds the pot by its middle, and goes to just above the cup's rim.
            const Vector2 overCup =
                Vector2(Player::Find(fmt::format("Guest{}/Cup", cup))->Position()) + Vector2(0, 1.2f);
            player.MoveTo(Target::World(overCup), 0.5f);
            // Read after the pot has arrived, so tea poured on the way over does not count. Cup n
            // is kept at index n - 1.
            const std::array before{tea(1), tea(2), tea(3)};
            player.MoveAlong({Target::World(overCup - Vector2(0.3f, 0)), Target::World(overCup + Vector2(0.3f, 0))},
                             0.5f);
            // The cup under the pot must gain tea during the sway, which also means it may not be
            // full beforehand. The other two must keep exactly the amount they had.
            for (int other = 1; other <= 3; ++other) {
                if (other == cup) {
                    EXPECT_GT(tea(other), before.at(other - 1));
                } else {
                    EXPECT_EQ(tea(other), before.at(other - 1)) << "cup " << other;
                }
            }
            // The body that is held, and the spout, which is the pot's own point.
            const Rect view = Camera::Main().View();
            const Bounds body = Get<Collider>("Teapot").GetBounds();
            // Two opposite corners are enough to prove that an upright box lies wholly in the
            // view. The pot's own position is checked separately because it need not lie inside
            // the collider.
            EXPECT_TRUE(view.Contains(Vector2(body.min)) && view.Contains(Vector2(body.max)));
            EXPECT_TRUE(view.Contains(Player::Find("Teapot")->Position()));
        }
        player.Release();
    }
}

TEST_F(FirstTouchTest, AFingerSwipedDownTheMelonsDashedLineCutsItWithTheKnife) {
    Open("Melon");
    const Vector2 line = Player::Find("Melon/CutLine")->Position();
    // The swipe runs 3.6 units straight down through the line's centre in 0.6 seconds. The cut
    // shows as Cut1 no longer being ready.
    player.DragAlong({Target::World(line + Vector2(0, 1.8f)), Target::World(line - Vector2(0, 1.8f))}, 0.6f);
    EXPECT_FALSE(Get<BaseEntity>("Cut1").IsReady());
}

TEST_F(FirstTouchTest, AFingerRubbedOnTheTicketScratchesItWithTheCoin) {
    Open("LuckyTicket");
    const Vector2 panel = Player::Find("Panel2")->Position();
    // Goes 1.6 units to the right and then back to the left, ending 0.3 lower, like a rub. Any
    // scratched share above zero is enough.
    player.DragAlong({Target::World(panel - Vector2(0.8f, 0)), Target::World(panel + Vector2(0.8f, 0)),
                      Target::World(panel - Vector2(0.8f, 0.3f))},
                     0.6f);
    EXPECT_GT(Get<ScratchCard>("Panel2/Foil").ScratchedShare(), 0);
}

TEST_F(FirstTouchTest, TappingOneTileAndThenAnotherSwapsThem) {
    Open("TilePortrait");
    const auto place = [](const char* tile) { return Vector2(Player::Find(tile)->Position()); };
    // Both homes are noted before the first tap, since that tap lifts Tile1 and its position would
    // no longer be the place Tile2 has to reach.
    const Vector2 first = place("Tile1");
    const Vector2 second = place("Tile2");
    player.Tap("Tile1");
    player.Wait(0.3f);
    EXPECT_GT(place("Tile1").y, first.y) << "the tapped tile is lifted";
    player.Tap("Tile2");
    player.Wait(0.4f);
    EXPECT_THAT(place("Tile1"), IsNear(second));
    EXPECT_THAT(place("Tile2"), IsNear(first));
}

TEST_F(FirstTouchTest, TheTorchsLightStaysUnderTheGoalAndALitKittenCountsWhenTapped) {
    for (const Vector2Int screen : {Vector2Int{540, 1260}, Vector2Int{720, 1280}, Vector2Int{768, 1024}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        Options().screenSize = screen;
        Open("Attic");
        const float goalBottom = Get<WorldText>("Goal").WorldBounds().min.y;
        // Measured afresh on each call, because the beam moves with the torch and is checked both
        // in the hand and after release.
        const auto lightTop = [this] { return Get<Collider>("Torch/Beam").GetBounds().max.y; };
        player.Press("Torch");
        // Aims at the middle of the width and 98 percent of the height, for example (360, 1254.4)
        // on a 720 by 1280 screen.
        player.MoveTo(Target::Screen(Vector2(screen) * Vector2(0.5f, 0.98f)), 0.5f);
        player.Wait(0.3f);
        EXPECT_LT(lightTop(), goalBottom) << "while held";
        player.Release();
        player.Wait(0.5f);
        EXPECT_LT(lightTop(), goalBottom) << "once let go";

        player.Tap("GreyKitten");  // Its sheet falls away.
        player.Wait(2);
        // The torch is left three units below the kitten, so that the second tap meets a lit
        // kitten. The first tap only uncovered it.
        player.Drag("Torch", Target::World(Vector2(Player::Find("GreyKitten")->Position()) - Vector2(0, 3)), 0.6f);
        player.Wait(0.5f);
        player.Tap("GreyKitten");
        EXPECT_FALSE(Player::Find("GreyKitten")) << "the kitten is found";
    }
}

TEST_F(FirstTouchTest, TheGoalMovesOnToTheNextStep) {
    Open("Melon");
    for (const char* piece : {"Melon", "HalfRight", "HalfLeft"}) {
        // The halves' lines may appear only some time after the melon is cut, so each is awaited
        // for up to 2 seconds. The assertion also protects the dereference on the next line.
        ASSERT_TRUE(player.WaitUntil([&] { return Player::Find(fmt::format("{}/CutLine", piece)); }, 2)) << piece;
        const Vector2 line = Player::Find(fmt::format("{}/CutLine", piece))->Position();
        player.DragAlong({Target::World(line + Vector2(0, 1.8f)), Target::World(line - Vector2(0, 1.8f))}, 0.6f);
        player.Wait(0.6f);
    }
    player.Wait(0.5f);
    EXPECT_FALSE(Player::Find("Goal"));
    Shown("FeedGoal", "Feed the slices to Plum!");

    Open("BubbleWrap");
    for (int bubble = 1; bubble <= 16; ++bubble) {
        player.Tap(fmt::format("Bubble{}", bubble));
    }
    player.Wait(0.5f);
    EXPECT_FALSE(Player::Find("Goal"));
    Shown("DuckGoal", "Now pop the big bubble!");
}

TEST_F(FirstTouchTest, TheSealsGoalSaysWhatTheDialIsForOnceTheBallFallsIn) {
    Open("HoldTheBall");
    Shown("Goal", "Slide the seal to bounce it!");
    // The first try slides the seal away from the falling ball, which drops into the sea and sends the dial back.
    const Vector2 seal = Player::Find("Seal")->Position();
    player.Drag(Target::World(seal), Target::World(seal - Vector2(2.5f, 0)), 0.3f);
    ASSERT_TRUE(player.WaitUntil([] { return Player::Find("DialGoal"); }, 10));
    EXPECT_FALSE(Player::Find("Goal"));
    Shown("DialGoal", "Keep it up till the dial is full!");
}

TEST_F(FirstTouchTest, TheRosesGoalSaysToWaitAndThenToPluckTheYellowLeaf) {
    Open("RosePlant");
    Shown("Goal", "Wait till a leaf turns yellow!");
    player.Tap("Bush");
    // Searches the leaves anew on each call and returns null while none is yellow, so it can serve
    // as the condition of a wait.
    const auto yellow = [] {
        const auto leaves = Scene::FindComponents<GameCayHoaHong::Leaf>();
        const auto found = std::ranges::find_if(leaves, [](const auto* leaf) { return leaf->IsYellow(); });
        return found == leaves.end() ? nullptr : *found;
    };
    ASSERT_TRUE(player.WaitUntil([&] { return yellow() != nullptr; }, 15));
    // Gives the goal one more frame to react to the leaf that has just turned.
    player.Step();
    EXPECT_FALSE(Player::Find("Goal"));
    Shown("PluckGoal", "Now pluck the yellow leaves!");

    const Ref<GameCayHoaHong::Leaf> leaf = *yellow();
    player.Tap(Target::World(leaf->RequireComponent<Collider>().GetBounds().Center()));
    // A plucked leaf may be destroyed, hidden or merely no longer ready, and each counts. The
    // reference is tested first so that a destroyed leaf is not dereferenced.
    EXPECT_TRUE(player.WaitUntil([&] { return !leaf || !leaf->Owner().IsActive() || !leaf->IsReady(); }, 1));
}

TEST_F(FirstTouchTest, ATapOnSomethingThatIsDraggedMovesIt) {
    // The level, what is tapped, and what answers.
    const std::vector<std::array<const char*, 3>> cases{{"ShapeSorter", "Heart", "Heart"},
                                                        {"Feeding", "Dumplings", "Dumplings"},
                                                        {"FlowerBush", "Bush", "Bush"},
                                                        {"BalloonPump", "Pump", "Pump/Handle"},
                                                        {"Snowball", "Roll1/Ball", "Roll1"}};
    for (const auto& [level, tapped, answer] : cases) {
        SCOPED_TRACE(level);
        Open(level);
        player.Wait(1);
        // What answers can differ from what is tapped: a tap on Pump moves its handle, and a tap
        // on Roll1/Ball moves Roll1.
        SceneObject& object = player.WaitFor(answer);
        const auto pose = [&] { return std::pair(object.LocalEulerAngles(), object.LocalScale()); };
        const auto rest = pose();
        player.Tap(tapped);
        bool moved = false;
        // Looks at each of up to 20 frames and stops at the first clear change, since a short
        // wobble could be back at rest by the end. More than 2 degrees or 0.02 of scale counts as
        // movement.
        for (int frame = 0; frame < 20 && !moved; ++frame) {
            const auto now = pose();
            moved = glm::distance(now.first, rest.first) > 2 || glm::distance(now.second, rest.second) > 0.02f;
            player.Step();
        }
        EXPECT_TRUE(moved);
    }
}

TEST_F(FirstTouchTest, TheLockedTabsNoticeLiesOnAPanelAndDimsWhatItsEdgeCovers) {
    // The comparisons are strict, so boxes that merely share an edge do not overlap: a right edge
    // at 10 against a left edge at 10 gives false.
    const auto overlaps = [](const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    const auto inside = [](const Rect& outer, const Rect& inner) {
        return outer.Contains(inner.min) && outer.Contains(inner.max);
    };
    for (const Vector2Int screen : {Vector2Int{720, 1600}, Vector2Int{720, 1280}, Vector2Int{768, 1024}}) {
        for (const char* tab : {"BuildingTab", "HomeTab"}) {
            SCOPED_TRACE(fmt::format("{}x{}, {}", screen.x, screen.y, tab));
            Options().screenSize = screen;
            // Stored before Launch, and again on each pass, so that each launch finds the same
            // value.
            SettingsStore::Current().SetInt("session_data_plumwick", 2);
            Launch();
            player.Click(tab);
            player.Wait(1);
            player.Tap("LockTab");
            player.Wait(0.5f);
            const auto texts = Scene::FindComponents<Text>();
            const auto notice = std::ranges::find(texts, "Coming soon", &Text::GetText);
            ASSERT_NE(notice, texts.end());
            const auto bounds = [this](const char* name) { return Get<Image>(name).GetRectTransform().ScreenBounds(); };
            const Rect panel = bounds("PopUp/Panel");
            const Rect shade = bounds("PopUp/Shade");
            EXPECT_TRUE(inside(panel, (*notice)->GetRectTransform().ScreenBounds()));
            EXPECT_TRUE(inside(shade, {{0, 0}, Vector2(screen)}));
            for (const Text* text : texts) {
                const Rect box = text->GetRectTransform().ScreenBounds();
                // Picks only texts that cross the panel's edge. With a panel from x = 100 to 620,
                // a text from 600 to 700 at the same height qualifies; one wholly inside or wholly
                // outside does not.
                if (text != *notice && overlaps(box, panel) && !inside(panel, box)) {
                    EXPECT_TRUE(inside(shade, box)) << "\"" << text->GetText() << "\" shows by the notice undimmed";
                }
            }
            EXPECT_TRUE(Player::CanReach(*Player::Find("LockTab"))) << "the shade takes no press";
        }
    }
}

}  // namespace
