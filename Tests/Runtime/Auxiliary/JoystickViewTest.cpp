/*
 * Presses a simulated finger on a joystick spawned from a JSON template and compares the direction
 * it reports with where its parts stand on the screen. The tests build their stick with
 * MakeJoystick, move the finger through the player, then read Direction, an observer's record or a
 * position found by name. Full deflection lies 100 pixels from the centre, half the background's
 * width, so pixel offsets read as hundredths.
 */
#include "Runtime/Auxiliary/JoystickView.h"
#include "Tests/Support/Player.h"
#include "Tests/Support/Runtime/RuntimeTest.h"

using namespace Engine;
using namespace Zorvane;
using testing::ElementsAre;

namespace {

/// A background of 200 x 200 pixels, resting at (300, 300) on the screen.
class JoystickViewTest : public RuntimeTest {
protected:
    static constexpr Vector2 Rest{300, 300};

    // Extra fields are pasted behind the component's last one, so a non-empty argument must begin
    // with a comma.
    JoystickView& MakeJoystick(const std::string& fields = "") {
        const SceneObject& canvas = Spawn(R"({"Canvas": {}, "children": {"Stick": {
            "RectTransform": {"anchor": "Stretch"},
            "JoystickView": {"_background": "Base", "_handle": "Base/Knob")" +
                                          fields + R"(},
            "children": {"Base": {"position": [300, 300], "RectTransform": {"anchor": "BottomLeft", "size": [200, 200]},
                                  "children": {"Knob": {"RectTransform": {"size": [80, 80]}}}}}}}})");
        Step();
        return *canvas.GetComponentInChildren<JoystickView>();
    }

    static Vector2 Where(std::string_view name) { return Player::Find(name)->Position(); }

    Player player;
};

TEST_F(JoystickViewTest, TheDirectionFollowsTheFingerBetweenTheDeadZoneAndTheRim) {
    JoystickView& joystick = MakeJoystick(R"(, "_deadZone": 0.2)");
    joystick.SetHandleRange(-0.5f);
    std::vector<Vector2> heard;
    const auto handle = joystick.AddObserver({[&](Vector2 direction) { heard.push_back(direction); }});

    // 15 pixels are 0.15 and fall inside the dead zone of 0.2, 50 give 0.5, and 150 are cut to 1.
    // The negative range of -0.5 counts as 0.5, which holds the knob 50 pixels out.
    for (const float pixels : {15, 50, 150}) {
        player.Press(Target::Screen(Rest + Vector2(pixels, 0)));
    }
    EXPECT_THAT(Where("Knob"), IsNear(Rest + Vector2(50, 0)));
    player.Release();

    const Vector2 zero(0);
    // A new press first lets go of the previous one, hence the zero before each later direction.
    EXPECT_THAT(heard, ElementsAre(zero, zero, Vector2(0.5f, 0), zero, Vector2(1, 0), zero));
    EXPECT_THAT(Where("Knob"), IsNear(Rest));
}

TEST_F(JoystickViewTest, SnappingGivesEightDirectionsOrTwoOnALockedAxis) {
    JoystickView& joystick = MakeJoystick(R"(, "_snapX": true, "_snapY": true)");
    const auto directionAt = [&](float degreesFromUp) {
        const float angle = glm::radians(degreesFromUp);
        player.Press(Target::Screen(Rest + 60.0f * Vector2(std::sin(angle), std::cos(angle))));
        return joystick.Direction();
    };
    EXPECT_EQ(directionAt(10), Vector2(0, 1));
    EXPECT_EQ(directionAt(30), Vector2(1, 1));
    EXPECT_EQ(directionAt(80), Vector2(1, 0));
    EXPECT_EQ(directionAt(-150), Vector2(-1, -1));

    joystick.SetAxis(JoystickAxis::Horizontal);
    // At 10 degrees x is only about 10 of the 60 pixels, yet on the locked axis it still snaps to
    // a full 1.
    EXPECT_EQ(directionAt(10), Vector2(1, 0));
}

TEST_F(JoystickViewTest, ADynamicStickLandsUnderTheFirstPressFollowsItAndLetsGoWhenHidden) {
    JoystickView& joystick = MakeJoystick(R"(, "_type": "Dynamic")");
    player.Press(Target::Screen({100, 500}));
    EXPECT_THAT(Where("Base"), IsNear(Vector2(100, 500)));
    player.MoveTo(Target::Screen({250, 500}));
    // The finger is 150 pixels from the base, 50 beyond the rim, so the base is dragged 50 after
    // it.
    EXPECT_THAT(Where("Base"), IsNear(Vector2(150, 500)));
    EXPECT_THAT(joystick.Direction(), IsNear(Vector2(1, 0)));

    // The finger is still down here, so the disabling alone must reset the direction and the base.
    joystick.SetEnabled(false);
    EXPECT_EQ(joystick.Direction(), Vector2(0));
    EXPECT_THAT(Where("Base"), IsNear(Rest));
}

TEST_F(JoystickViewTest, AFaultyTemplateIsRefused) {
    EXPECT_THAT([&] { MakeJoystick(R"(, "_deadZone": -1)"); }, ThrowsWith("Dead zone must not be negative"));
    EXPECT_THAT([&] { Spawn(R"({"RectTransform": {}, "JoystickView": {"_background": "."}})"); },
                ThrowsWith("Background must be children of this"));
}

}  // namespace
