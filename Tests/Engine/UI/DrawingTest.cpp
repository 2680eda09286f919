/*
 * Lays out small canvases on a 100 by 100 screen and reads single pixels back to prove draw order,
 * clipping, fading and button feedback. The fixture supplies a camera and a blue picture, Show or
 * Spawn adds the objects, and ColorAt samples the result. The test of pictures prepared ahead
 * counts late ones as well, so there the order of the drawn frames matters.
 */
#include "Engine/Render/Graphics.h"
#include "Engine/UI/Image.h"
#include "Tests/Support/CanvasTest.h"
#include "Tests/Support/PicturesAhead.h"

using namespace Engine;

namespace {

class UIDrawing : public CanvasTest {
protected:
    UIDrawing() {
        Screen::Current().size = {100, 100};
        Spawn(R"({"Camera": {}})");
        WriteResource("Blue.svg",
                      R"(<svg width="400" height="400"><rect width="400" height="400" fill="#00f"/></svg>)");
    }

    // Takes a new screenshot on every call, so it sees changes made just before it. y counts
    // upwards from the bottom edge.
    static std::string ColorAt(int x, int y) {
        const Pixel pixel = Graphics::Screenshot().GetPixel(x, y);
        return fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
    }
};

// The centred squares cover 48 to 52 and 45 to 55, so x = 50, 53, 57 and 99 each meet a different
// layer. The sprite's order of -50 and the backdrop's 5 do not move either across the world's
// boundary.
TEST_F(UIDrawing, SpritesLieBetweenABackdropAndTheOverlaysWhichGoByOrder) {
    Show(R"("Top": {"RectTransform": {"size": [4, 4]}, "Image": {}})", R"("Canvas": {"order": 1})");
    Show(R"("Under": {"RectTransform": {"size": [10, 10]}, "Image": {"color": "#ff0000"}})");
    Spawn(R"({"SpriteRenderer": {"sprite": "Blue.svg", "order": -50}})");
    Show(R"("Sky": {"RectTransform": {"anchor": "Stretch"}, "Image": {"color": "#00ff00"}})",
         R"("Canvas": {"behindWorld": true, "order": 5})");
    EXPECT_EQ(ColorAt(50, 50), "#ffffff");
    EXPECT_EQ(ColorAt(53, 50), "#ff0000");
    EXPECT_EQ(ColorAt(57, 50), "#0000ff");
    EXPECT_EQ(ColorAt(99, 99), "#00ff00");
    EXPECT_EQ(ColorAt(0, 0), "#00ff00");
}

TEST_F(UIDrawing, InPlayAHiddenPartOfACanvasIsPreparedAheadAndShownWithoutWaiting) {
    Graphics::SetWaitForPictures(false);
    SceneObject& canvas =
        Show(R"("Badge": {"active": false, "RectTransform": {"size": [40, 40]}, "Image": {"sprite": "Blue.svg"}})");
    Graphics::DrawFrame();                         // The scene's first.
    // If nothing had been prepared, the zero late pictures below would prove nothing.
    ASSERT_GT(DrawUntilPreparedAreAllTaken(), 0);  // Its size as shown, and as designed.
    canvas.Find("Badge")->SetActive(true);
    EXPECT_EQ(Graphics::DrawFrame().late, 0);
    EXPECT_EQ(Graphics::ReadPixel({50, 50}), (Pixel{0, 0, 255, 255}));
}

TEST_F(UIDrawing, ImagesAreClippedFilledAndFaded) {
    Show(R"("Window": {"RectTransform": {"anchor": "StretchTop", "size": [0, 20]}, "RectClip": {}, "children": {
                "Large": {"Image": {"sprite": "Blue.svg"}}}},
            "Bar": {"RectTransform": {"anchor": "StretchBottom", "size": [0, 20]}, "Image": {"fillAmount": 0.3}},
            "Faded": {"CanvasGroup": {"alpha": 0.2}, "children": {"Box": {"RectTransform": {"size": [9, 9]}, "Image": {}}}})");
    EXPECT_EQ(ColorAt(10, 81), "#0000ff");
    EXPECT_EQ(ColorAt(10, 78), "#000000");
    EXPECT_EQ(ColorAt(28, 10), "#ffffff");
    EXPECT_EQ(ColorAt(32, 10), "#000000");
    // White at an alpha of 0.2 over black gives 0.2 * 255 = 51, which is 33 in hex.
    EXPECT_EQ(ColorAt(50, 50), "#333333");

    // Amounts above 1 are clamped, so the bar fills its whole width and no more.
    Get<Image>("Bar").SetFillAmount(7);
    EXPECT_EQ(Get<Image>("Bar").FillAmount(), 1);
    EXPECT_EQ(ColorAt(99, 10), "#ffffff");
}

TEST_F(UIDrawing, AButtonSinksUnderTheFingerAndRisesAgain) {
    Show(R"("Ok": {"RectTransform": {"anchor": "Stretch"}, "Image": {}, "Button": {}})");
    player.Press("Ok");
    // The pressed button shrinks away from the screen's edge, baring the black behind it, and its
    // middle is no longer pure white.
    EXPECT_EQ(ColorAt(1, 50), "#000000");
    EXPECT_NE(ColorAt(50, 50), "#ffffff");
    player.Release();
    player.Wait(0.2f);
    EXPECT_EQ(ColorAt(1, 50), "#ffffff");
}

}  // namespace
