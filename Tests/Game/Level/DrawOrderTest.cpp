/*
 * Checks which object is drawn in front, by depth and by sorting layer and order, when objects are
 * pressed, released or dropped into a hole. A smaller depth is nearer to the viewer. Some tests
 * use a single object with children, others a managed pile in which each press changes the depths
 * of the rest.
 */
#include "Assets/Scripts/Level/DrawOrder/Depth.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Tests/Support/Game/GameTest.h"

using namespace Engine;

namespace {

class DrawOrderTest : public GameTest {
protected:
    float Depth(std::string_view name) { return DepthOf(player.WaitFor(name, 0)); }

    void OpenPile() {
        WriteResource("Card.json", R"({"SpriteRenderer": {}, "CircleCollider": {"radius": 1}, "TopRenderPlus": {}})");
        OpenLevel(R"({"TopRenderManager": {"_topRenders": ["A", "B", "C", "Scenery"]}, "children": {
            "A": {"include": "Card.json", "position": [-3, 0]},
            "B": {"include": "Card.json"},
            "C": {"include": "Card.json", "position": [3, 0]},
            "Scenery": {"include": "Card.json", "position": [0, 3, 50], "SpriteRenderer": {"sortingLayer": "GamePlayBG"}}
        }})");
    }
};

TEST_F(DrawOrderTest, AHeldObjectComesForwardWithItsChildrenRestackedAndGoesBack) {
    OpenLevel(R"({"children": {"Tray": {
        "position": [0, 0, 0.5], "SpriteRenderer": {"order": 5}, "CircleCollider": {"radius": 1},
        "TopRenderPlus": {"_order": 0.2}, "TopRenderPlus#2": {"_order": 100.9, "_useSortLayerOrder": true},
        "ChangeSortingLayer": {},
        "children": {
            "Plain": {"position": [0, 0, 3], "SpriteRenderer": {}},
            "Cup": {"SpriteRenderer": {}, "ChangeSortingLayer": {"_spaceAxisZWithParent": -0.1}},
            "Shadow": {"SpriteRenderer": {}, "ChangeSortingLayer": {"_spaceAxisZWithParent": 0.1, "_childOnTopParent": false}}
        }}}})");
    player.Press("Tray");
    // Tray comes to -0.2, its `_order` negated. Cup is 0.1 in front of it and Shadow 0.1 behind.
    // Plain is restacked to 0, where keeping its own offset of 3 would leave it at 2.8.
    EXPECT_THAT((std::array{Depth("Tray"), Depth("Plain"), Depth("Cup"), Depth("Shadow")}),
                testing::Pointwise(testing::FloatNear(1e-5f), {-0.2f, 0.0f, -0.3f, -0.1f}));
    // The second component adds to the sorting order of 5, and the fraction is dropped: 5 + 100.9
    // gives 105.
    EXPECT_EQ(Get<SpriteRenderer>("Tray").SortingOrder(), 105);

    player.Release();
    EXPECT_FLOAT_EQ(Depth("Tray"), 0.5f);
    EXPECT_EQ(Get<SpriteRenderer>("Tray").SortingOrder(), 5);
}

TEST_F(DrawOrderTest, APressPushesTheOthersBackAndThePreviousOneLeast) {
    OpenPile();
    const auto expectDepths = [this](float a, float b, float c) {
        EXPECT_THAT((std::array{Depth("A"), Depth("B"), Depth("C"), Depth("Scenery")}),
                    testing::Pointwise(testing::FloatNear(2e-5f), {a, b, c, 50.016f}));
    };
    // The list starts in steps of 0.004. Scenery is fourth and gets 0.016 on top of its own 50,
    // which no press changes, as it is on another layer.
    expectDepths(0.004f, 0.008f, 0.012f);
    player.Tap("B");
    player.Tap("B");
    // B keeps its 0.008 while A and C have moved back by 0.007 each.
    expectDepths(0.011f, 0.008f, 0.019f);
    player.Tap("A");
    // A now keeps its depth. B, pressed before it, goes back by 0.010 and C by 0.011, so B stays
    // in front of C.
    expectDepths(0.011f, 0.018f, 0.030f);
}

TEST_F(DrawOrderTest, ThePileStaysShallowAndTheLastReleasedStaysInFront) {
    OpenPile();
    const std::array names{"A", "B", "C"};
    for (int press = 0; press < 100; ++press) {
        // The upper bound has to be exclusive: `at` throws for an index of 3.
        const char* pressed = names.at(Random::Range(0, 3));
        player.Tap(pressed);
        for (const char* other : names) {
            ASSERT_LT(std::abs(Depth(other)), 25);
            // Comparing the pointers is enough, since both come from the same array.
            ASSERT_TRUE(other == pressed || Depth(pressed) < Depth(other)) << "press " << press;
        }
    }
}

TEST_F(DrawOrderTest, APieceInItsHoleChangesLayerWithItsChildren) {
    OpenLevel(R"({"children": {
        "Socket": {"position": [3, 0], "BaseEntity": {"key": "hole"}},
        "Piece": {
            "SpriteRenderer": {"sortingLayer": "GamePlay"}, "CircleCollider": {"radius": 1}, "TouchAndDragPlus": {},
            "FillHole": {},
            "ChangeSortingLayer": {"_sortingLayerName": "GamePlayBG", "_useIndexOrderLayer": true, "_indexOrderLayer": 7},
            "children": {"Sticker": {"SpriteRenderer": {"sortingLayer": "GamePlay"}}}
        }}})");
    // Filling the hole is what triggers the change of layer. Sticker has no component for it, so
    // its new layer can only come from Piece.
    player.Drag("Piece", "Socket");
    player.Wait(0.5f);
    EXPECT_EQ(Get<SpriteRenderer>("Piece").GetSortingLayer(), SortingLayer::GamePlayBG);
    EXPECT_EQ(Get<SpriteRenderer>("Piece").SortingOrder(), 7);
    EXPECT_EQ(Get<SpriteRenderer>("Sticker").GetSortingLayer(), SortingLayer::GamePlayBG);
}

}  // namespace
