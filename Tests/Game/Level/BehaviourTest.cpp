/*
 * Checks single behaviours of level objects: filling, carrying on a belt, sorting on a shelf,
 * killing inside an area and scattering. Each test builds only the objects it needs, moves them
 * directly or through the simulated player, and then reads positions or whether an entity is still
 * ready. Expected positions follow from the numbers in the level's JSON, so the two have to change
 * together.
 */
#include "Assets/Scripts/Level/Behaviours/FillSprite.h"
#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Level/Core/Settings.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Tests/Support/Game/GameTest.h"

using namespace Engine;

namespace {

using BehaviourTest = GameTest;

TEST_F(BehaviourTest, AFillThatStepsPastFullStillKills) {
    OpenLevel(
        R"({"children": {"Tea": {"SpriteRenderer": {}, "BaseEntity": {}, "FillSprite": {"_direction": "Left"}}}})");
    auto& fill = Get<FillSprite>("Tea");
    const Material& material = Get<SpriteRenderer>("Tea").GetMaterial();
    fill.SetFillAmount(0.99f);
    EXPECT_EQ(material.fillAmount, 0.99f);
    EXPECT_EQ(material.fillDirection, Vector2(-1, 0));
    EXPECT_TRUE(Get<BaseEntity>("Tea").IsReady());

    // An amount past 1 is cut to 1 and still counts as full. A check for exactly 1 on the raw
    // value would miss the step from 0.99 to 1.2 and leave Tea alive.
    fill.SetFillAmount(1.2f);
    EXPECT_EQ(fill.FillAmount(), 1);
    EXPECT_FALSE(Get<BaseEntity>("Tea").IsReady());
}

TEST_F(BehaviourTest, ABeltWrapsWhatLiesOnItButNotWhatIsHeldOrPaused) {
    OpenLevel(R"({"children": {
        "Belt": {"position": [1, 2],
                 "Transport": {"direction": [1, 0], "anchorBottomLeft": [-3, -1], "anchorTopRight": [3, 1]}},
        "Bun": {"BaseEntity": {}, "BoxCollider": {"size": [1, 1]}, "position": [0, 2]},
        "Crumb": {"BaseEntity": {}}}})");
    SceneObject& bun = player.WaitFor("Bun");
    // The belt reaches from x = 1 - 3 = -2 to 1 + 3 = 4. One second at speed 1 takes the bun from
    // 3.5 to 4.5, and wrapping by the width of 6 puts it at -1.5. Crumb has no collider and lies
    // at y = 0, below the belt's lower edge at 1, so it stays.
    bun.SetPosition({3.5f, 2, 0});
    Advance(1);
    EXPECT_NEAR(bun.Position().x, -1.5f, 0.05f);
    EXPECT_EQ(player.WaitFor("Crumb").Position(), Vector3(0));

    player.Press(bun);
    const Vector3 held = bun.Position();
    Advance(1);
    // Pausing before the release leaves no moment in which the bun is free and the belt runs. The
    // exact comparison would notice even one frame of movement.
    Settings::isPaused = true;
    player.Release();
    Advance(1);
    EXPECT_EQ(bun.Position(), held);
}

TEST_F(BehaviourTest, AShelfIsSolvedInFallingOrderTooButNotWhileABookIsHeld) {
    OpenLevel(R"({"BookShelf": {"books": ["A", "B", "C"], "anchorLeft": "/"}, "children": {
        "A": {"Book": {"type": "0"}, "BoxCollider": {"size": [1, 2]}, "TouchAndDrag": {}},
        "B": {"Book": {"type": "1"}, "BoxCollider": {"size": [1, 2]}, "position": [2, 0]},
        "C": {"Book": {"type": "2"}, "BoxCollider": {"size": [1, 2]}, "position": [1, 0]}}})");
    Advance(1);
    // The types stand as 0, 2, 1 from left to right. Moving A past the others makes them 2, 1, 0,
    // a falling order, and C closes up to the first place, whose centre is half a book's width
    // from the left anchor.
    player.Press("A");
    player.MoveTo(Target::World({4, 0}), 1);
    Advance(1);
    EXPECT_NEAR(player.WaitFor("C").Position().x, 0.5f, 0.1f);
    EXPECT_TRUE(Get<BaseEntity>("B").IsReady());
    player.Release();
    Step();
    EXPECT_FALSE(Get<BaseEntity>("B").IsReady());
}

TEST_F(BehaviourTest, AnAreaKillsOnlyItsKeyInsideItAtAnyDepth) {
    OpenLevel(R"({"BoxCollider": {"size": [2, 2]}, "Remove": {}, "children": {
        "Inside": {"BaseEntity": {"key": "smear"}, "position": [0.5, 0, 7]},
        "Outside": {"BaseEntity": {"key": "smear"}, "position": [1.5, 0]},
        "Other": {"BaseEntity": {}}}})");
    // No time is advanced, so the kill has to come with opening the level. The area reaches 1 from
    // the origin: x = 0.5 is inside whatever its z of 7, and 1.5 is outside. Other lies in the
    // middle but has no such key.
    EXPECT_FALSE(Get<BaseEntity>("Inside").IsReady());
    EXPECT_TRUE(Get<BaseEntity>("Outside").IsReady());
    EXPECT_TRUE(Get<BaseEntity>("Other").IsReady());
}

TEST_F(BehaviourTest, ScatteredObjectsTurnStepByStepAndDroppedOnesStayInThePlayArea) {
    WriteResource("Leaf.json", "{}");
    OpenLevel(R"({"DropRandom": {"_gameObjects": ["Toy"], "_dropCenter": "Far", "_radiusAxisY": 1}, "children": {
        "Pile": {"AddRandomObjects": {"templates": ["Leaf.json"], "minCount": 3, "maxCount": 3, "size": [1, 0],
                                      "_maxDelay": 0, "deltaAngle": true, "deltaEulerAngles": [0, 0, 20]}},
        "Far": {"position": [50, 0]},
        "Toy": {"position": [0, 0, 3]}}})");
    const SceneObject& pile = player.WaitFor("Pile");
    ASSERT_EQ(pile.ChildCount(), 3);
    for (int leaf = 0; leaf < 3; ++leaf) {
        // Each leaf turns 20 degrees further than the one before: 0, 20, 40.
        EXPECT_NEAR(pile.Child(leaf).EulerAngles().z, 20 * leaf, 0.01f);
        EXPECT_LE(glm::length(pile.Child(leaf).Position()), 1);
    }
    const Vector3 toy = player.WaitFor("Toy").Position();
    // The drop centre at x = 50 is far off the view, so x is held at the right edge. Height may
    // differ from the middle of the play area by the radius of 1, and z keeps its 3.
    EXPECT_NEAR(toy.x, LevelView::Current().TopRight().x, 0.01f);
    EXPECT_NEAR(toy.y, LevelView::Current().PlayArea().Center().y, 1.01f);
    EXPECT_EQ(toy.z, 3);
}

}  // namespace
