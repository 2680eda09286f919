/*
 * Checks the game's small UI and scene widgets by spawning them from JSON, running frames and
 * reading back what they did to cameras, rectangles, glyphs, colours and sprites. The expected
 * numbers follow from the 720 x 1280 test screen. Canvas widgets go through Show, which also runs
 * a frame, while others are spawned directly and stepped by hand.
 */
#include <numbers>

#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/ParticleSystem.h"
#include "Runtime/Widgets/CircularText.h"
#include "Runtime/Widgets/ScriptableSpriteListConfig.h"
#include "Runtime/Widgets/ViewportHandler.h"
#include "Runtime/Widgets/WidgetsTypes.h"
#include "Tests/Support/CanvasTest.h"

using namespace Engine;
using namespace Zorvane;
using testing::ElementsAre;

namespace {

class Widgets : public CanvasTest {
protected:
    // The JSON below names these components, so their types have to be registered before a test
    // spawns anything.
    Widgets() { RegisterWidgetsTypes(); }
};

TEST_F(Widgets, AViewportHandlerSizesItsCameraByHeightOrByWidth) {
    Spawn(R"({"position": [1, 2, -10], "Camera": {}, "ViewportHandler": {"_unitsSize": 10.125}})");
    auto& viewport = Get<ViewportHandler>("Camera");
    // By default the units are the height of the view: half of 10.125 is 5.0625, and the width is
    // 10.125 * 720 / 1280.
    EXPECT_FLOAT_EQ(Camera::Main().OrthographicSize(), 5.0625f);
    EXPECT_FLOAT_EQ(viewport.Width(), 5.6953125f);

    viewport.SetConstraint(ViewportConstraint::Landscape);
    // Now the units are the width, so the height is 10.125 * 1280 / 720 = 18 and its half is 9.
    EXPECT_FLOAT_EQ(Camera::Main().OrthographicSize(), 9);
    // From the camera at (1, 2): 1 - 10.125 / 2 to the left and 2 + 9 up, with z at 0 instead of
    // the camera's -10.
    EXPECT_THAT(viewport.TopLeft(), IsNear(Vector3(-4.0625f, 11, 0)));
}

TEST_F(Widgets, SafeAreaLayersKeepClearOfTheNotchAndFollowTheScreen) {
    // Set before Show, so that the layers already meet these insets in their first frame.
    Screen::Current().insetsBottomLeft = {80, 30};
    Show(R"("Plain": {"RectTransform": {"anchor": "Stretch"}, "SafeAreaLayer": {"_logEnabled": true}},
            "Mirrored": {"RectTransform": {}, "SafeAreaLayer": {"_mirrorEnabled": true, "_conformY": false}},
            "Broken": {"SafeAreaLayer": {}})");
    EXPECT_EQ(Edges("Plain"), glm::ivec4(80, 30, 720, 1280));
    // The left inset of 80 is repeated on the right, 720 - 80 = 640, and the height is left alone.
    EXPECT_EQ(Edges("Mirrored"), glm::ivec4(80, 0, 640, 1280));
    // Without a RectTransform the layer logs an error and its object goes away.
    EXPECT_FALSE(Player::Find("Broken"));
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre("Cannot apply safe area - no RectTransform found on Broken"));
    EXPECT_THAT(Logged(LogLevel::Info),
                ElementsAre("New safe area applied to Plain: x=80, y=30, w=640, h=1250 on full extents w=720, h=1280"));

    Screen::Current().size = {400, 600};
    // The layers take up the new size during a frame, not when it is set.
    Step();
    EXPECT_EQ(Edges("Plain"), glm::ivec4(80, 30, 400, 600));
}

TEST_F(Widgets, CircularTextTurnsOrShearsGlyphsOntoItsCircle) {
    Show(R"("Arc": {"Text": {}, "CircularText": {"_alignText": false}})");
    auto& arc = Get<CircularText>("Arc");
    // Bends one glyph, 2 wide and 2 high, centred on x. Its corners run from bottom left through
    // top left and top right to bottom right, and each call starts from a flat layout.
    const auto bend = [&](float x) {
        TextLayout layout{.glyphs = {{.corners = {{{x - 1, 0}, {x - 1, 2}, {x + 1, 2}, {x + 1, 0}}}}}};
        arc.UpdateTextCurve(layout);
        return layout.glyphs[0].corners;
    };
    EXPECT_THAT(bend(0)[1], IsNear(Vector2(-1, 2)));
    // The circle has radius 10 and its top at the origin, so 5 pi is a quarter of the way round.
    // The glyph's foot lands on (10, -10), and the quarter turn takes its corner (-1, 2) to (2,
    // 1), which gives (12, -9).
    EXPECT_THAT(bend(5 * std::numbers::pi_v<float>)[1], IsNear(Vector2(12, -9)));

    arc.SetAlignText(true);
    // Sheared, each corner keeps its x and drops by the circle's fall there. At x = 1 the angle is
    // 1 / 10, a drop of about 0.05; a turned glyph would have none at the top.
    EXPECT_THAT(bend(0)[3], IsNear(Vector2(1, 10 * std::cos(0.1f) - 10)));
}

TEST_F(Widgets, CircularTextBendsEachNewTextOnceAndOnlyWhileEnabled) {
    Show(R"("Arc": {"Text": {}, "CircularText": {"_radius": 300}})");
    auto& text = Get<Text>("Arc");
    // How far the first of seven letters hangs below the middle one. Equal letters make this 0 on
    // a straight line.
    const auto droop = [&] {
        const auto& glyphs = text.Layout().glyphs;
        return glyphs.at(3).corners[0].y - glyphs.at(0).corners[0].y;
    };
    text.SetText("HHHHHHH");
    const float bent = droop();
    EXPECT_GT(bent, 10);
    Get<CircularText>("Arc").SetEnabled(false);
    EXPECT_EQ(droop(), 0);
    Get<CircularText>("Arc").SetEnabled(true);
    // Exactly the earlier value: the bend starts again from the straight layout and does not add
    // to the last one.
    EXPECT_EQ(droop(), bent);
}

TEST_F(Widgets, ParticleAlphaBlendHalvesColoursOrLeavesThemAllAlone) {
    const auto spawn = [&](std::string_view overLifetime) {
        return &Spawn(fmt::format(R"({{"ParticleSystem": {{"startColor": {{"r": 1, "g": 0.8, "b": 0.6, "a": 0.5}},
            "colorOverLifetime": {}}}, "ParticleAlphaBlend": {{}}}})",
                                  overLifetime))
                    .RequireComponent<ParticleSystem>();
    };
    const auto* halved = spawn(R"(["#ffffff", "#ff000000"])");
    EXPECT_EQ(halved->StartColor().colorMax, (Color{0.5f, 0.4f, 0.3f, 0.5f}));
    // The end colour has alpha 0, yet its red is 0.5: colours are halved, not multiplied by their
    // alpha, and alpha stays as it was.
    EXPECT_EQ(halved->ColorOverLifetime()->Evaluate(1, 0), (Color{0.5f, 0, 0, 0}));

    // The widget throws on this kind of colour, and the start colour must not have been halved by
    // then.
    EXPECT_EQ(spawn(R"({"oneOf": ["#ffffff"]})")->StartColor().colorMax.r, 1);
    // Taking the entry is required, since the fixture fails on an exception entry left in the log.
    EXPECT_THAT(TakeExceptions(), ElementsAre(testing::StartsWith("mode")));
}

TEST_F(Widgets, TheLoadingIconTurnsOnceASecondWhileTimeStandsStill) {
    // Stops scaled time, so the icon can turn only by time that ignores the scale.
    Time::SetScale(0);
    const SceneObject& icon = Spawn(R"({"LoadingIconView": {}})");
    Step(2);
    EXPECT_NEAR(icon.EulerAngles().z, 336, 0.01f);
    Step(20);
    // 20 frames turn it by 120 degrees and the next 40 by 240. Together that is a full turn, so
    // the last reading equals the first.
    EXPECT_NEAR(icon.EulerAngles().z, 216, 0.01f);
    Step(40);
    EXPECT_NEAR(icon.EulerAngles().z, 336, 0.01f);
}

TEST_F(Widgets, ASpriteListMapsBetweenSpritesAndIndexes) {
    const auto list = LoadConfig<ScriptableSpriteListConfig>(
        R"({"_sprites": [null, "UI/Art/pill.svg", "UI/Art/well.svg", "UI/Art/pill.svg"]})");
    // The same picture stands at 1 and 3, and the first match wins.
    EXPECT_EQ(list->FindIndex(list->GetSprite(3)), 1);
    // -1 goes round to -1 instead of throwing or landing on the null at index 0.
    EXPECT_EQ(list->FindIndex(list->GetSprite(-1)), -1);
    EXPECT_THROW(list->GetSprite(4), std::out_of_range);
    EXPECT_THROW(list->GetSprite(-2), std::out_of_range);
}

TEST_F(Widgets, TheSharedDialogFrameBlocksTheButtonsBehindItButNotItsOwn) {
    // The dialog comes after the button among the children, so it lies on top; its own Close
    // button has to stay within reach.
    Show(R"("Play": {"include": "UI/Parts/Button.json"},
            "Safe": {"include": "UI/Parts/SafeArea.json", "children": {"Goal": {"include": "UI/Parts/Label.json"}}},
            "Dialog": {"include": "UI/Parts/DialogFrame.json", "children": {"Panel": {"children": {
                "Close": {"include": "UI/Parts/IconButton.json", "position": [0, -300]}}}}})",
         R"("include": "UI/Parts/Canvas.json")");
    EXPECT_FALSE(Player::CanReach(player.WaitFor("Play")));
    EXPECT_TRUE(Player::CanReach(player.WaitFor("Dialog/Close")));
}

}  // namespace
