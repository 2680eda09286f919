/*
 * Plays pointer and key input against a small scene and reads back which objects heard it. A
 * see-through canvas surface lies over a collider, each with a spy that spells its events as text,
 * so one gesture can be checked on both routes. Input comes from the simulated player or straight
 * from Input::Feed, whose events are handled in the next step.
 */
#include "Engine/Input/ColliderPointerHandler.h"
#include "Engine/UI/PointerHandlers.h"
#include "Tests/Support/CanvasTest.h"

using namespace Engine;

namespace {

/// Spells what it hears: "(" for a press, "-" for a drag and ")" for a release.
class PressSpy : public Component, public IColliderPointerHandler, public IPressHandler, public IDragHandler {
public:
    void OnPressed() override { heard += '('; }
    void OnDragged() override { heard += '-'; }
    void OnReleased() override { heard += ')'; }
    // The UI events are passed to the collider versions, so both routes write the same letters.
    void OnPressed(const PointerEvent&) override { OnPressed(); }
    void OnDragged(const PointerEvent&) override { OnDragged(); }
    void OnReleased(const PointerEvent&) override { OnReleased(); }

    std::string heard;
};

class PointerInput : public CanvasTest {
protected:
    PointerInput() {
        Type::Register<PressSpy>();
        // Toy is a child of the camera object, so its z of 10 cancels the -10 and puts it at the
        // world origin.
        Spawn(R"({"position": [0, 0, -10], "Camera": {}, "children": {
            "Toy": {"position": [0, 0, 10], "BoxCollider": {"size": [2, 2]}, "PressSpy": {}}}})");
        Show(R"("Surface": {"RectTransform": {"anchor": "Stretch"}, "PointerSurface": {"passThrough": true},
                            "PressSpy": {}})");
    }

    // Reading empties the record, so each check sees only what came after the last one.
    std::string Heard(std::string_view name) { return std::exchange(Get<PressSpy>(name).heard, {}); }
};

TEST_F(PointerInput, OneFingerReachesASurfaceAndTheColliderBehindIt) {
    player.Press("Toy");
    player.Step(2);
    player.MoveTo(Target::World({4, 4}), 0);
    EXPECT_TRUE(Input::IsPointerHeld());
    EXPECT_FALSE(Input::IsPointerOnUI());
    EXPECT_THAT(Input::PointerPosition(), IsNear(player.Position()));
    player.Release();
    // The collider hears a drag in each held frame, even at rest or with the pointer outside its
    // box; the surface hears only the move.
    EXPECT_EQ(Heard("Toy"), "(---)");
    EXPECT_EQ(Heard("Surface"), "(-)");
}

TEST_F(PointerInput, ButtonsAndModalLayersKeepAPressFromCollidersButPicturesDoNot) {
    // An Image takes no presses, so the tap goes through it to both spies.
    const std::pair<const char*, const char*> cases[] = {{"Button", ""}, {"PointerSurface", ""}, {"Image", "()"}};
    for (const auto& [cover, heard] : cases) {
        SceneObject& canvas =
            Show(fmt::format(R"("Cover": {{"RectTransform": {{"size": [9, 9]}}, "{}": {{}}}})", cover));
        player.Tap("Toy");
        EXPECT_EQ(Heard("Toy"), heard) << cover;
        EXPECT_EQ(Heard("Surface"), heard) << cover;
        // Hidden so that it does not cover the next case.
        canvas.SetActive(false);
    }
}

TEST_F(PointerInput, OnlyTheNearestPressableColliderIsPressed) {
    Spawn(R"({"children": {"Near": {"position": [1, 0, -1], "BoxCollider": {"size": [1, 1]}, "PressSpy": {}},
                           "Zone": {"position": [0, 0, -2], "BoxCollider": {"size": [9, 9]}}}})");
    // At x 0.8 both Near (0.5 to 1.5) and Toy (-1 to 1) are hit. Zone is closer to the camera than
    // either, but has no handler and is passed over.
    player.Tap(Target::World({0.8f, 0}));
    EXPECT_EQ(Heard("Near"), "()");
    EXPECT_EQ(Heard("Toy"), "");
}

TEST_F(PointerInput, APressEndsWhenTheWindowIsLostAndSurvivesItsTarget) {
    player.Press("Toy");
    player.KeyDown(KeyCode::A);
    Input::Feed::Cancel();
    player.Step();
    EXPECT_FALSE(Input::IsPointerHeld());
    EXPECT_FALSE(Input::IsKeyHeld(KeyCode::A));
    // The press already ended with Cancel(), so this release must not add a second ")".
    player.Release();
    EXPECT_EQ(Heard("Toy"), "(-)");
    EXPECT_EQ(Heard("Surface"), "()");

    player.Press("Toy");
    // Both listeners vanish during the press; moving and releasing must still work and be
    // reported.
    player.WaitFor("Toy").Destroy();
    player.WaitFor("Surface").Destroy();
    player.MoveTo(Target::Screen({0, 0}));
    player.Release();
    EXPECT_TRUE(Input::WasPointerReleased());
}

TEST_F(PointerInput, ATapWithinOneFrameIsNotLost) {
    Input::Feed::PointerDown({360, 640});
    Input::Feed::PointerUp({360, 640});
    Step();
    EXPECT_TRUE(Input::WasPointerPressed() && Input::WasPointerReleased());
    EXPECT_EQ(Heard("Toy"), "()");
    Step();
    EXPECT_FALSE(Input::WasPointerPressed() || Input::WasPointerReleased());
}

TEST_F(PointerInput, ASecondFingerReachesOnlyTheUIAndOnlyWithMultiTouch) {
    for (const bool multiTouch : {true, false}) {
        Input::SetMultiTouchEnabled(multiTouch);
        // The first finger rests in a corner, away from Toy, while the second taps the screen's
        // centre, right over it.
        player.Press(Target::Screen({5, 5}));
        Input::Feed::PointerDown({360, 640}, 1);
        Input::Feed::PointerUp({360, 640}, 1);
        Step();
        EXPECT_TRUE(Input::IsPointerHeld());
        EXPECT_EQ(Input::PointerPosition(), Vector2(5, 5));
        player.Release();
        EXPECT_EQ(Heard("Surface"), multiTouch ? "(())" : "()");
        EXPECT_EQ(Heard("Toy"), "");
    }
}

}  // namespace
