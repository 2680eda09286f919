/*
 * Opens small levels written as inline JSON, moves a simulated finger over them, and checks which
 * object a press reaches, how a hold ends or is passed on, and where dragged objects come to rest.
 * Witness components append each touch they receive to one shared string, and the tests compare
 * that string as a whole, so the order of events counts as much as the events. The fixture must
 * empty the string and write the shared object template before a level is opened. The drag tests
 * look at final positions instead.
 */
#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Level/Results/FillHole.h"
#include "Assets/Scripts/Level/Touch/EntityBackgroundTrigger.h"
#include "Tests/Support/Game/GameTest.h"

using namespace Engine;

namespace {

// Sits outside the fixture because the witnesses are created from level JSON and have no link back
// to the running test. It outlives a single test, so the fixture clears it each time.
std::string touches;

class TouchWitness : public EntityBackgroundTrigger {
    void ActiveAction(BackgroundTrigger::TypeTouch touch, Vector3 position) override {
        // One entry reads like "Near:Down@1 ". The trailing space separates the entries and
        // therefore also ends each expected string.
        touches += fmt::format("{}:{}@{} ", Owner().Name(), EnumName(touch), position.z);
    }
};

class TouchRouterTest : public GameTest {
protected:
    TouchRouterTest() {
        // The levels name this component in their JSON, so it has to be registered before the
        // first level is opened.
        Type::Register<TouchWitness>();
        touches.clear();
        WriteResource(
            "Thing.json",
            R"({"SpriteRenderer": {"sprite": "Levels/Common/heart.svg", "sortingLayer": "GamePlay"}, "BoxCollider": {}})");
    }

    static Target At(float x, float y) { return Target::World({x, y}); }
    static Vector2 PlaceOf(const char* name) { return Player::Find(name)->Position(); }

    // The wait before the release gives the object time to reach the resting finger; the one after
    // it lets a return or a snap into place finish before positions are read.
    void DragAndRest(const Target& from, const Target& to) {
        player.Press(from);
        player.MoveTo(to);
        player.Wait(0.2f);
        player.Release();
        player.Wait(0.4f);
    }
};

TEST_F(TouchRouterTest, TheNearestObjectThatIsNoSceneryIsHeldWhereverTheFingerGoes) {
    // All four objects overlap at the origin and differ in depth. Scenery (z -1) and Plain (z 0)
    // lie in front of Near (z 1), yet Near gets the hold: Scenery is on the background sorting
    // layer and Plain has no touch component. PointerDown, in contrast, reaches every witness
    // under the finger, front to back.
    OpenLevel(R"({"children": {
        "Far": {"include": "Thing.json", "position": [0, 0, 2], "TouchWitness": {}},
        "Near": {"include": "Thing.json", "position": [0, 0, 1], "TouchWitness": {}},
        "Plain": {"include": "Thing.json"},
        "Scenery": {"include": "Thing.json", "position": [0, 0, -1], "SpriteRenderer": {"sortingLayer": "GamePlayBG"}, "TouchWitness": {}}}})");
    player.Press(At(0, 0));
    player.MoveTo(At(3, 3), Frame);
    player.Release();
    // The exchange empties the record while reading it, so the pause part below starts afresh. The
    // finger has left Near by the time of the drag, and Near still receives the Drag, the Up and
    // the PointerUp.
    EXPECT_EQ(std::exchange(touches, {}),
              "Scenery:PointerDown@-1 Near:PointerDown@1 Far:PointerDown@2 Near:Down@1 Near:Drag@1 Near:Up@0 "
              "Near:PointerUp@0 ");

    player.Press(At(0, 0));
    // Drops the events of the press itself, which leaves only what arrives during the pause.
    touches.clear();
    Settings::isPaused = true;
    player.MoveTo(At(3, 3));
    player.Release();
    player.Tap(At(0, 0));
    EXPECT_EQ(touches, "Near:Up@0 ") << "a pause drops everything but the end of the hold";
}

TEST_F(TouchRouterTest, APressHandedOverLetsGoOfTheFirstObjectAndHoldsTheFirstToolShown) {
    // The tools hand the finger back and forth, which must end.
    OpenLevel(R"({"children": {
        "Fruit": {"include": "Thing.json", "TouchAndHandOver": {"_tools": ["Hidden", "Knife"]}, "TouchWitness": {}},
        "Hidden": {"include": "Thing.json", "position": [5, 5], "active": false, "TouchWitness": {}},
        "Knife": {"include": "Thing.json", "position": [3, 3], "TouchAndHandOver": {"_tools": ["Fork"]}, "TouchWitness": {}},
        "Fork": {"include": "Thing.json", "position": [-3, 3], "TouchAndHandOver": {"_tools": ["Knife"]}, "TouchWitness": {}}}})");
    // Fruit skips Hidden, which is inactive, and gives the finger to Knife. Knife and Fork then
    // name each other, and the chain stops after four handovers: Fruit, Knife, Fork, Knife, Fork.
    // Each object that loses the finger gets its Up before the next one gets Down, and the last
    // holder alone sees the drag and the PointerUp.
    player.Press(At(0, 0));
    player.MoveTo(At(1, 1), Frame);
    player.Release();
    EXPECT_EQ(touches,
              "Fruit:PointerDown@0 Fruit:Down@0 Fruit:Up@0 Knife:Down@0 Knife:Up@0 Fork:Down@0 Fork:Up@0 Knife:Down@0 "
              "Knife:Up@0 Fork:Down@0 Fork:Drag@0 Fork:Up@0 Fork:PointerUp@0 ");
}

TEST_F(TouchRouterTest, APieceGoesBackFromNowhereAndStaysInItsHole) {
    OpenLevel(R"({"children": {
        "Hole": {"position": [3, 0], "BaseEntity": {"key": "hole"}},
        "Lamp": {"position": [0, 5], "BaseEntity": {}},
        "Piece": {"include": "Thing.json", "position": [-3, 0], "TouchAndDragPlus": {},
                  "FillHole": {"putBack": true, "dieTogether": ["Lamp"]}}}})",
              true);
    // No hole is near (0, 3), so the piece returns to its start.
    DragAndRest("Piece", At(0, 3));
    EXPECT_THAT(PlaceOf("Piece"), IsNear(Vector2(-3, 0)));

    player.Drag("Piece", At(0, 3));
    // Two frames are too few for the return to finish, so the next press catches the piece between
    // the drop point and its home. Taking that in-between place as the new home would break the
    // check below.
    player.Step(2);
    DragAndRest("Piece", At(0, -3));
    EXPECT_THAT(PlaceOf("Piece"), IsNear(Vector2(-3, 0))) << "caught on its way back, it keeps its home";

    // The drop is 0.3 off the hole on both axes, and the piece must still end exactly on it.
    // Filling the hole also ends Lamp, which is listed in dieTogether.
    DragAndRest("Piece", At(3.3f, 0.3f));
    EXPECT_THAT(PlaceOf("Piece"), IsNear(Vector2(3, 0)));
    EXPECT_FALSE(Get<BaseEntity>("Lamp").IsReady());
    EXPECT_TRUE(player.WaitUntil(GamePlayer::HasWon, 2));
}

TEST_F(TouchRouterTest, ADragObeysItsAxesItsHomeAndThePlayArea) {
    OpenLevel(R"({"children": {
        "Slider": {"include": "Thing.json", "position": [0, 3], "TouchAndDragPlus": {"_usedColliderPos": false, "_speed": [1, 0]}},
        "Tool": {"include": "Thing.json", "TouchAndDragPlus": {"_revertPos": true}},
        "Ball": {"include": "Thing.json", "position": [0, -3], "TouchAndDragPlus": {}, "FixObject": {"_paddingBorder": 1}}}})");
    // Slider has a vertical speed of 0, so a drag by (2, 2) from (0, 3) moves it to (2, 3). Tool
    // reverts to its start, and Ball is stopped by its padded border long before the finger's
    // -8.5.
    DragAndRest("Slider", At(2, 5));
    DragAndRest("Tool", At(-2, 1));
    DragAndRest("Ball", At(0, -8.5f));
    EXPECT_THAT(PlaceOf("Slider"), IsNear(Vector2(2, 3)));
    EXPECT_THAT(PlaceOf("Tool"), IsNear(Vector2(0, 0)));
    EXPECT_NEAR(PlaceOf("Ball").y, -4.8f, 0.1f);
}

TEST_F(TouchRouterTest, AWaitListThatDiesDuringAPressDoesNotMakeTheObjectJump) {
    OpenLevel(R"({"children": {
        "Latch": {"BaseEntity": {}},
        "Drawer": {"include": "Thing.json", "position": [2, 2],
                   "TouchAndDragPlus": {"_usedColliderPos": false, "_waitEntityKilled": ["Latch"]}}}})");
    player.Press("Drawer");
    // Latch is still alive here, so these four units to the left must not move Drawer.
    player.MoveTo(At(-2, 2));
    Get<BaseEntity>("Latch").Kill();
    // Just the movement made after the unlock counts: one unit down from (2, 2) gives (2, 1).
    // Applying the finger's whole path would throw Drawer to (-2, 1).
    player.MoveTo(At(-2, 1));
    EXPECT_THAT(PlaceOf("Drawer"), IsNear(Vector2(2, 1)));
}

}  // namespace
