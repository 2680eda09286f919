/*
 * Draws small scenes through the renderer and checks the pixels that come out, together with the
 * counts that each frame reports: draw calls, pictures rasterised, pictures late and bytes of
 * texture. The first tests cover sorting, placing, materials, masks, clips and overlays, and
 * compare colours at chosen points of the world. The later ones follow rasterised pictures as they
 * are prepared, put on atlas pages, kept and dropped. Those whose names begin with InPlay call
 * SetWaitForPictures(false) before their first frame, so that a frame may go on without a picture
 * that is not ready. Order matters throughout: a Step follows Destroy before the next check, and
 * the counts belong to the frame that returned them.
 */
#include <chrono>
#include <thread>

#include "Engine/Content/Resources.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Painter.h"
#include "Engine/Render/PixelLayer.h"
#include "Engine/Render/SpriteMask.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Engine/Render/DrawingTest.h"
#include "Tests/Support/PicturesAhead.h"

using namespace Engine;
using testing::ElementsAre;
using namespace std::chrono_literals;

namespace {

/// Draws whatever the test says.
struct Sketch : Renderer {
    void Draw(Painter& painter) const override { draw(painter); }
    bool IsOverlay() const override { return overlay; }

    // Has to be set before the first frame, since calling an empty std::function throws; AddSketch
    // sets it as soon as the component exists.
    std::function<void(Painter&)> draw;
    bool overlay = false;
};

class RendererTest : public DrawingTest {
protected:
    // The fields are pasted as raw JSON members after a comma, so they need at least one member
    // and no braces of their own. The picture is 3 units a side around its position: at scale 1 it
    // reaches from -1.5 to 1.5.
    SceneObject& Square(std::string_view color, std::string_view fields = R"("order": 0)",
                        SceneObject* parent = nullptr) {
        return Spawn(
            fmt::format(R"({{"SpriteRenderer": {{"sprite": "square.svg", "color": "{}", {}}}}})", color, fields),
            parent);
    }

    // The callback runs again at each frame drawn, so a test that captures by reference can change
    // what is drawn between two frames without making a new sketch.
    static Sketch& AddSketch(std::function<void(Painter&)> draw) {
        auto& sketch = SceneObject::Create("Sketch").AddComponent<Sketch>();
        sketch.draw = std::move(draw);
        return sketch;
    }
};

// Each step lets a stronger rule overturn the result of the weaker one before it, so the order of
// the steps is the order of precedence, read from the weakest up.
TEST_F(RendererTest, OrderIsByLayerThenOrderThenDepthThenAge) {
    SceneObject& red = Square("#ff0000");
    SceneObject& green = Square("#00ff00");
    // Switching red off and on must not make it the younger of the two: green, created later,
    // stays on top.
    red.SetActive(false);
    red.SetActive(true);
    EXPECT_EQ(ShownAt(0, 0), Green);
    red.SetPosition({0, 0, -1});
    EXPECT_EQ(ShownAt(0, 0), Red);
    green.RequireComponent<Renderer>().SetSortingOrder(1);
    EXPECT_EQ(ShownAt(0, 0), Green);
    // The layer outweighs the order: red still has order 0 against green's 1, yet comes out on
    // top.
    red.RequireComponent<Renderer>().SetSortingLayerName("GamePlayBG");
    EXPECT_EQ(ShownAt(0, 0), Red);
    red.Destroy();
    Step();
    EXPECT_EQ(ShownAt(0, 0), Green);
    // A layer name that is not known throws, and the message has to contain that name.
    EXPECT_THAT([&] { green.RequireComponent<Renderer>().SetSortingLayerName("Sky"); }, ThrowsWith("Sky"));
}

TEST_F(RendererTest, TheFirstFrameShowsWhatTheNextOnesDo) {
    // The first frame draws untinted pictures with a program that tints them white.
    WritePicture("dusk.svg", R"(<linearGradient id="sky" x1="0" y1="320" x2="0" y2="0" gradientUnits="userSpaceOnUse">
                                  <stop offset="0" stop-color="#0f3" stop-opacity="0.1"/><stop offset="1" stop-color="#e61"/>
                                </linearGradient><rect width="320" height="320" fill='url(#sky)'/>)");
    Spawn(R"({"SpriteRenderer": {"sprite": "dusk.svg"}})");
    const Texture2D first = Graphics::Screenshot();
    const Texture2D next = Graphics::Screenshot();
    ASSERT_EQ(first.Size(), next.Size());
    EXPECT_TRUE(std::ranges::equal(first.Pixels(), next.Pixels()));
    // Two blank screens would be equal as well, so the centre of the 270 by 480 screen must show
    // something.
    EXPECT_NE(first.GetPixel(135, 240), Black);
}

// The children's orders of 100 and 50 count only against each other. Outside the group its own
// order stands for both, so at 1 the whole group lies under green's 2, and at 3 it lies over it,
// with red above blue.
TEST_F(RendererTest, AGroupIsSortedAsOne) {
    auto& group = Spawn(R"({"SortingGroup": {"order": 1}})").RequireComponent<SortingGroup>();
    Square("#ff0000", R"("order": 100)", &group.Owner());
    Square("#0000ff", R"("order": 50)", &group.Owner());
    Square("#00ff00", R"("order": 2)");
    EXPECT_EQ(ShownAt(0, 0), Green);
    group.SetSortingOrder(3);
    EXPECT_EQ(ShownAt(0, 0), Red);
}

TEST_F(RendererTest, PivotFlipAndTransformPlaceThePicture) {
    // The red part is the upper left quarter of a picture 3 units a side. With the pivot at the
    // lower left corner it covers x from 0 to 1.5 and y from 1.5 to 3, so of the three points only
    // (1, 2) is inside.
    WritePicture("flag.svg", R"(<rect width="160" height="160" fill="#f00"/>)", R"(data-pivot="0 0")");
    auto& flag = Spawn(R"({"SpriteRenderer": {"sprite": "flag.svg"}})").RequireComponent<SpriteRenderer>();
    EXPECT_THAT(Shown({{1, 2}, {1, 1}, {2, 2}}), ElementsAre(Red, Black, Black));
    // Flipping mirrors about the pivot and not about the middle of the picture: the red part moves
    // to x from -1.5 to 0.
    flag.SetFlipX(true);
    EXPECT_THAT(Shown({{1, 2}, {-1, 2}}), ElementsAre(Black, Red));
    // A quarter turn takes (x, y) to (-y, x). The flipped picture, from (-3, 0) to (0, 3), turns
    // to (-3, -3) to (0, 0), and the move by 1 makes that (-2, -3) to (1, 0), the bounds expected
    // below. The red part ends at x from -2 to -0.5 and y from -1.5 to 0.
    flag.Owner().SetEulerAngles({0, 0, 90});
    flag.Owner().SetPosition({1, 0, 5});
    EXPECT_EQ(ShownAt(-1, -1), Red);
    EXPECT_THAT(flag.WorldBounds().min, IsNear(Vector3(-2, -3, 5)));
    EXPECT_THAT(flag.WorldBounds().max, IsNear(Vector3(1, 0, 5)));
}

TEST_F(RendererTest, SlicingKeepsTheBorderAndTilingRepeats) {
    WritePicture("frame.svg", R"(<rect width="320" height="320" fill="#f00"/>
                                 <rect x="80" y="80" width="160" height="160" fill="#00f"/>)",
                 R"(data-border="80 80 80 80")");
    // A border of 80 pixels is 0.75 units, so at a width of 9 the left one runs from -4.5 to -3.75
    // and x = -3.5 is already blue. Plain stretching would make it 2.25 wide and leave that point
    // red.
    Spawn(R"({"SpriteRenderer": {"sprite": "frame.svg", "drawMode": "Sliced", "size": [9, 3]}})");
    EXPECT_THAT(Shown({{-4, 0}, {-3.5f, 0}, {3.5f, 0}, {4, 0}, {0, 1}}), ElementsAre(Red, Blue, Blue, Red, Red));

    const auto frame = Resources::Load<Sprite>("frame.svg");
    // The tiles are 3 units wide and start at the left edge: the first covers -4 to -1, the second
    // starts at -1 and is cut at 0.8. So x = -1 falls on the red borders of both, 0.5 in the
    // second one's blue middle, and 1 past the end.
    AddSketch([&](Painter& painter) { painter.DrawTiled(*frame, {{-4, 4}, {0.8f, 7}}, {}, 3.0f / 320); });
    EXPECT_THAT(Shown({{-2.5f, 5.5f}, {-1, 5.5f}, {0.5f, 5.5f}, {1, 5.5f}}), ElementsAre(Blue, Red, Blue, Black));
}

TEST_F(RendererTest, AFillShowsItsShareFromTheSideItStartsAt) {
    Material& material = Square("#ffffff").RequireComponent<Renderer>().GetMaterial();
    for (const Vector2 direction : {Vector2(0, 1), Vector2(0, -1), Vector2(1, 0), Vector2(-1, 0)}) {
        // Assigning a whole material puts the fields that are not named back to their defaults, so
        // nothing carries over from the round before.
        material = {.fillAmount = 0.25f, .fillDirection = direction};
        EXPECT_THAT(Shown({direction * -0.9f, direction * -0.6f, direction}), ElementsAre(White, Black, Black));
    }
}

TEST_F(RendererTest, MaterialsBlendGreyOrByTheGreaterChannel) {
    Square("#804000");
    auto& top = Square("#00ff00").RequireComponent<SpriteRenderer>();
    top.GetMaterial() = {.blend = BlendMode::Max};
    // The lower square is (128, 64, 0) and the upper (0, 255, 0); the greater of each channel
    // gives (128, 255, 0).
    EXPECT_EQ(ShownAt(0, 0), (Pixel{128, 255, 0, 255}));
    top.GetMaterial() = {.grey = true};
    // Grey weighs the channels unequally: pure green gives 150 of 255, about 0.59. The blend is
    // back to its default here, so nothing of the lower square shows through.
    EXPECT_EQ(ShownAt(0, 0), (Pixel{150, 150, 150, 255}));
    top.GetMaterial() = {};
    top.SetColor({0, 0, 1, 0.5f});
    // Half of (128, 64, 0) and half of pure blue add up to (64, 32, 128), with 127.5 rounded up.
    EXPECT_EQ(ShownAt(0, 0), (Pixel{64, 32, 128, 255}));
}

TEST_F(RendererTest, MasksShowTheInsideOrTheOutsideOfTheirShapes) {
    WritePicture("disc.svg", R"(<circle cx="160" cy="160" r="160"/>)");
    auto& renderer = Square("#ff0000", R"("maskInteraction": "VisibleInsideMask")").RequireComponent<Renderer>();
    renderer.Owner().SetLocalScale(Vector3(3));
    // With no mask in the scene there is no inside, so a sprite that shows only inside masks shows
    // nothing.
    EXPECT_EQ(ShownAt(0, 0), Black);

    Spawn(R"({"position": [-2, 0], "SpriteMask": {"sprite": "disc.svg"}})");
    Spawn(R"({"position": [2, 0], "SpriteMask": {"sprite": "disc.svg"}})");
    // The centres of both discs come first, then a point between them, 2 units from each centre
    // where the radius is 1.5. The last lies within the square around the right disc but about
    // 1.84 from its centre, so it tells the shape from its bounding box.
    const std::vector<Vector2> points{{-2, 0}, {2, 0}, {0, 0}, {3.3f, 1.3f}};
    EXPECT_THAT(Shown(points), ElementsAre(Red, Red, Black, Black));
    renderer.SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
    EXPECT_THAT(Shown(points), ElementsAre(Black, Black, Red, Red));
}

// Red has order 10, which the left mask's range still includes at its front end. Blue has order 5
// in its group, but the group's 11 is what counts: otherwise the left mask would show it over red.
// The right mask takes in 11, so blue shows there. The mask at the origin is in a sorting group of
// its own and reveals neither square.
TEST_F(RendererTest, AMaskReachesOnlyItsRangeAndItsGroup) {
    Spawn(R"({"position": [-3, 0], "SpriteMask": {"sprite": "square.svg", "backOrder": 0, "frontOrder": 10}})");
    Spawn(R"({"position": [3, 0], "SpriteMask": {"sprite": "square.svg", "backOrder": 10, "frontOrder": 20}})");
    Spawn(R"({"SortingGroup": {}, "SpriteMask": {"sprite": "square.svg"}})");
    Square("#ff0000", R"("order": 10, "maskInteraction": "VisibleInsideMask")").SetLocalScale(Vector3(4));
    auto& group = Spawn(R"({"scale": 4, "SortingGroup": {"order": 11}})");
    Square("#0000ff", R"("order": 5, "maskInteraction": "VisibleInsideMask")", &group);
    EXPECT_THAT(Shown({{-3, 0}, {0, 0}, {3, 0}}), ElementsAre(Red, Black, Blue));
}

// The second clip is cut by the first, leaving x from 0 to 2 and y from -2 to 2, so red shows at
// (1, 1) but not at (-1, 1) or (3, 1). One pop brings back the first clip alone for green, and the
// second pop lifts it, or blue at x = 3.5 would not show. A null sprite draws a plain rectangle of
// the given colour.
TEST_F(RendererTest, ClipsNest) {
    AddSketch([](Painter& painter) {
        painter.PushClip({{-2, -2}, {2, 2}});
        painter.PushClip({{0, -9}, {9, 9}});
        painter.DrawSprite(nullptr, {{-4, 0}, {4, 4}}, {1, 0, 0});
        painter.PopClip();
        painter.DrawSprite(nullptr, {{-4, -4}, {4, 0}}, {0, 1, 0});
        painter.PopClip();
        painter.DrawSprite(nullptr, {{3, -4}, {4, 0}}, {0, 0, 1});
    });
    EXPECT_THAT(Shown({{1, 1}, {-1, 1}, {3, 1}, {-1, -1}, {-3, -1}, {3.5f, -1}}),
                ElementsAre(Red, Black, Black, Green, Black, Blue));
}

TEST_F(RendererTest, ThePictureIsDrawnWithoutItsClearMarginsAsIfWithThem) {
    // A red block with a soft edge in clear margins; its twin has one dot in a corner, black and all but clear, which
    // leaves it no margin to skip and changes no pixel on black.
    Texture2D picture({16, 16});
    for (int y = 6; y < 10; ++y) {
        for (int x = 5; x < 9; ++x) {
            picture.SetPixel(x, y, Red);
        }
        picture.SetPixel(9, y, {255, 0, 0, 96});
    }
    Texture2D dotted = picture;
    dotted.SetPixel(0, 15, {0, 0, 0, 1});
    const auto clear = std::make_shared<Sprite>(picture, Vector2(0.5f), 2.0f);
    const auto whole = std::make_shared<Sprite>(dotted, Vector2(0.5f), 2.0f);

    const Rect rect = clear->LocalRect();
    // The second rectangle has its left and right swapped, which draws the picture mirrored. The
    // margins are not the same on both sides, so trimming the wrong side would move the block.
    for (const Rect shown : {rect, Rect{{rect.max.x, rect.min.y}, {rect.min.x, rect.max.y}}}) {
        // The sketch captures this pointer by reference, so the same object at the same angle
        // draws first one picture and then its twin.
        const Sprite* sprite = nullptr;
        Sketch& sketch = AddSketch([&](Painter& painter) { painter.DrawSprite(sprite, shown, {1, 1, 1}); });
        sketch.Owner().SetLocalRotation(glm::angleAxis(0.5f, Vector3(0, 0, 1)));
        sprite = clear.get();
        const Texture2D withoutMargins = Graphics::Screenshot();
        sprite = whole.get();
        const Texture2D withMargins = Graphics::Screenshot();
        sketch.Owner().Destroy();
        Step();

        int red = 0;
        for (int y = 0; y < withMargins.Height(); ++y) {
            for (int x = 0; x < withMargins.Width(); ++x) {
                const Pixel skipped = withoutMargins.GetPixel(x, y);
                const Pixel drawn = withMargins.GetPixel(x, y);
                // One level of difference is allowed for rounding; a shift of the soft edge would
                // give far more.
                ASSERT_LE(std::abs(skipped.r - drawn.r), 1) << x << ", " << y;
                red += drawn.r > 0 ? 1 : 0;
            }
        }
        // Without this, two pictures that both drew nothing would pass the comparison.
        EXPECT_GT(red, 1000);
    }
}

TEST_F(RendererTest, OnlyAnOpaquePictureDrawnWholeHidesWhatLiesUnderIt) {
    // Pictures of a texture of their own, as large ones are, over red: opaque, with a clear hole, drawn translucent,
    // and a layer that was opaque until a hole was scratched in it.
    const Texture2D opaque({16, 16}, Green);
    // The hole covers pixels 6 to 9 both ways, around the middle of 16, so the centre of the
    // screen looks straight through it.
    Texture2D holed = opaque;
    for (int y = 6; y < 10; ++y) {
        for (int x = 6; x < 10; ++x) {
            holed.SetPixel(x, y, {});
        }
    }
    PixelLayer layer(opaque);
    const auto sprite = [](const Texture2D& picture) { return std::make_shared<Sprite>(picture, Vector2(0.5f), 2.0f); };
    const auto whole = sprite(opaque);
    const auto pierced = sprite(holed);
    const Rect rect = whole->LocalRect();
    Square("#ff0000").SetLocalScale(Vector3(3));

    // Each sketch is destroyed before the next is drawn, so that a picture left over cannot colour
    // the next result.
    const auto shown = [&](std::function<void(Painter&)> draw) {
        Sketch& sketch = AddSketch(std::move(draw));
        const Pixel centre = ShownAt(0, 0);
        sketch.Owner().Destroy();
        Step();
        return centre;
    };
    EXPECT_EQ(shown([&](Painter& painter) { painter.DrawSprite(whole.get(), rect, {1, 1, 1}); }), Green);
    // If what lies under this picture were left out as hidden, the hole would show black and not
    // red.
    EXPECT_EQ(shown([&](Painter& painter) { painter.DrawSprite(pierced.get(), rect, {1, 1, 1}); }), Red);
    // The texture is opaque but its tint is not: half green over half red gives about 128 in both
    // channels.
    const Pixel mixed = shown([&](Painter& painter) { painter.DrawSprite(whole.get(), rect, {1, 1, 1, 0.5f}); });
    EXPECT_NEAR(mixed.r, 128, 2);
    EXPECT_NEAR(mixed.g, 128, 2);

    Sketch& scratched = AddSketch([&](Painter& painter) { painter.DrawLayer(layer, rect, {1, 1, 1}); });
    EXPECT_EQ(ShownAt(0, 0), Green);
    // The layer drew as opaque in the frame before, so what was known of its opacity has to be
    // renewed when its pixels change.
    layer.Change({{6, 6}, {10, 10}}, [](Vector2Int, Pixel) { return Pixel(); });
    EXPECT_EQ(ShownAt(0, 0), Red);
    scratched.Owner().Destroy();
}

// The overlay's rectangle is given in pixels and fills the lower half of a 270 by 480 screen. It
// covers the red square although that one is in the Canvas layer. The badge is a child of the
// overlay, so its position counts in pixels too and its order of -5 does not put it under the
// overlay's own drawing.
TEST_F(RendererTest, AnOverlayAndWhatIsBelowItAreDrawnLastInScreenPixels) {
    Sketch& overlay = AddSketch([](Painter& painter) { painter.DrawSprite(nullptr, {{0, 0}, {270, 240}}, {0, 1, 0}); });
    overlay.overlay = true;
    Square("#ff0000", R"("sortingLayer": "Canvas")");
    SceneObject& badge = Square("#0000ff", R"("order": -5)", &overlay.Owner());
    badge.SetPosition({20, 20, 0});
    EXPECT_THAT(Shown({{0, 1}, {0, -1}}), ElementsAre(Red, Green));
    EXPECT_EQ(Graphics::Screenshot().GetPixel(20, 20), Blue);
}

TEST_F(RendererTest, ManyPicturesAndTextTakeOneDrawCall) {
    for (int index = 0; index < 20; ++index) {
        WritePicture(fmt::format("{}.svg", index), R"(<circle cx="160" cy="160" r="90"/>)");
        Spawn(fmt::format(R"({{"SpriteRenderer": {{"sprite": "{0}.svg"}}, "WorldText": {{"text": "{0}"}}}})", index));
    }
    EXPECT_EQ(Graphics::DrawFrame().drawCalls, 1);
    // The frame before has already rasterised all that this one needs, so drawing the same scene
    // again must add nothing.
    EXPECT_EQ(Graphics::DrawFrame().rasterized, 0);
}

// The scale goes from 0 to 4 in 41 frames. Rasterising at every new size would take about 40
// pictures; at most six are allowed, so most frames stretch one that is at hand.
TEST_F(RendererTest, AGrowingSpriteIsRasterisedAFewTimesAndEndsSharp) {
    WritePicture("half.svg", R"(<rect width="160" height="320" fill="#fff"/>)");
    SceneObject& object = Spawn(R"({"SpriteRenderer": {"sprite": "half.svg"}})");
    int rasterized = 0;
    for (int frame = 0; frame <= 40; ++frame) {
        object.SetLocalScale(Vector3(static_cast<float>(frame) / 10));
        rasterized += Graphics::DrawFrame().rasterized;
    }
    EXPECT_LE(rasterized, 6);
    const Texture2D screen = Graphics::Screenshot();
    // The white half ends in the middle of a screen 270 wide, between columns 134 and 135. Pure
    // white beside pure black shows that the last picture is not a smaller one blown up, which
    // would blur the edge.
    EXPECT_EQ(screen.GetPixel(134, 240), White);
    EXPECT_EQ(screen.GetPixel(135, 240), Black);
}

TEST_F(RendererTest, PicturesPreparedAheadAreShownWhetherTheFrameUsesThemOrNot) {
    SceneObject& red = Square("#ff0000");
    SceneObject& blue = Square("#0000ff");
    blue.SetPosition({0, 6, 0});
    Graphics::Prepare();
    blue.SetLocalScale(Vector3(2));  // Now wanted at another size than was prepared.
    EXPECT_EQ(Shown({{0, 0}, {0, 6}}), (std::vector{Red, Blue}));
    red.Destroy();
    // Prepared while red is only marked for destruction, and drawn after the Step: a picture made
    // ready for something that is gone must do no harm.
    Graphics::Prepare();
    Step();
    EXPECT_EQ(Shown({{0, 0}, {0, 6}}), (std::vector{Black, Blue}));
}

// Forty pictures in five columns and eight rows, 1.8 units a side at steps of 1.9 and 2.1, so none
// overlaps another. Each has its own red value, index times 6 and at most 234, so a picture lost
// or misplaced when the page grows shows as a wrong colour.
TEST_F(RendererTest, APageThatGrowsKeepsShowingWhatItHeld) {
    constexpr int Count = 40;
    const auto centre = [](int index) {
        return Vector2(index % 5, index / 5) * Vector2(1.9f, 2.1f) - Vector2(3.8f, 7.3f);
    };
    std::vector<Vector2> centres;
    std::vector<Pixel> expected;
    for (int index = 0; index < Count; ++index) {
        WritePicture(fmt::format("{}.svg", index),
                     fmt::format(R"(<rect width="320" height="320" fill="#{:02x}00ff"/>)", index * 6));
        Spawn(fmt::format(R"({{"position": [{}, {}, 0], "scale": 0.6, "SpriteRenderer": {{"sprite": "{}.svg"}}}})",
                          centre(index).x, centre(index).y, index));
        Graphics::DrawFrame();  // One more picture at each frame, on the page that has room or grows.
        centres.push_back(centre(index));
        expected.push_back({static_cast<std::uint8_t>(index * 6), 0, 255, 255});
    }
    EXPECT_EQ(Shown(centres), expected);
    constexpr std::size_t FirstPageBytes = std::size_t{512} * 512 * 4;
    EXPECT_GT(Graphics::DrawFrame().textureBytes, FirstPageBytes);  // It grew from its first size.
}

TEST_F(RendererTest, AScenesPreparedPicturesGetAFirstPageThatHoldsThemAndOneDrawCall) {
    std::vector<Vector2> centres;
    for (int index = 0; index < 8; ++index) {
        WritePicture(fmt::format("{}.svg", index),
                     fmt::format(R"(<rect width="320" height="320" fill="#{:02x}ff00"/>)", index * 20));
        // Two columns at x = -1.65 and 1.65 and four rows from y = -6.45 to 6.45. At 4.2 units a
        // side the pictures fit without touching, so each centre shows its own colour.
        const int row = index / 2;
        centres.emplace_back(static_cast<float>(index % 2) * 3.3f - 1.65f, static_cast<float>(row) * 4.3f - 6.45f);
        Spawn(fmt::format(R"({{"position": [{}, {}, 0], "scale": 1.4, "SpriteRenderer": {{"sprite": "{}.svg"}}}})",
                          centres.back().x, centres.back().y, index));
    }
    Graphics::Prepare();
    const auto stats = Graphics::DrawFrame();
    // Eight for eight sprites: the frame uses what was prepared and rasterises none of them a
    // second time.
    EXPECT_EQ(stats.rasterized, 8);
    EXPECT_EQ(stats.drawCalls, 1);  // A page that grew in the frame would have split it.
    const auto shown = Shown(centres);
    for (int index = 0; index < 8; ++index) {
        EXPECT_EQ(shown.at(index), (Pixel{static_cast<std::uint8_t>(index * 20), 255, 0, 255})) << index;
    }
}

// After the scale changes, the old picture has to stand in, stretched, until the new one arrives.
// The loop checks the centre at every frame, so a single frame that drops the square fails the
// test.
TEST_F(RendererTest, InPlayAPictureNotReadyYetIsShownAtTheSizeAtHand) {
    Graphics::SetWaitForPictures(false);
    SceneObject& square = Square("#ffffff");
    EXPECT_EQ(Graphics::DrawFrame().late, 0);  // The first frame of a scene waits all the same.
    const Vector2Int centre = Camera::Main().WorldToScreenPoint({0, 0, 0});
    square.SetLocalScale(Vector3(3));
    Graphics::FrameStats stats;
    // Bounded, so that a picture that never comes fails the test and does not hang it; the sleep
    // gives the rasterising real time to finish.
    for (int frame = 0; frame < 5000 && stats.rasterized == 0; ++frame) {
        stats = Graphics::DrawFrame();
        ASSERT_EQ(Graphics::ReadPixel(centre), White);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(stats.rasterized, 1);
    EXPECT_EQ(Graphics::DrawFrame().late, 0);
}

TEST_F(RendererTest, InPlayAHiddenSpriteIsPreparedAheadAndShownWithoutWaiting) {
    Graphics::SetWaitForPictures(false);
    Square("#ffffff");
    WritePicture("later.svg", R"(<rect width="320" height="320" fill="#00ff00"/>)");
    SceneObject& later = Spawn(R"({"position": [0, 4, 0], "SpriteRenderer": {"sprite": "later.svg"}})");
    later.SetActive(false);
    Graphics::DrawFrame();  // The scene's first.
    // Asserted, because the checks below mean nothing unless the hidden sprite's picture was
    // already taken in.
    ASSERT_EQ(DrawUntilPreparedAreTaken(), 1);
    later.SetActive(true);
    const auto stats = Graphics::DrawFrame();
    // Not late and nothing rasterised: the picture was there before the sprite was first shown.
    // The pixel is read straight after, so that it belongs to the same frame as the counts.
    EXPECT_EQ(stats.late, 0);
    EXPECT_EQ(stats.rasterized, 0);
    EXPECT_EQ(Graphics::ReadPixel(Camera::Main().WorldToScreenPoint({0, 4, 0})), Green);
}

TEST_F(RendererTest, InPlayATemplatesSpriteIsPreparedWithTheSceneAndShownWhenInstantiatedLater) {
    Graphics::SetWaitForPictures(false);
    Square("#ffffff");
    WritePicture("later.svg", R"(<rect width="320" height="320" fill="#00ff00"/>)");
    WriteResource("Later.json", R"({"position": [0, 4, 0], "SpriteRenderer": {"sprite": "later.svg"}})");
    const SceneObject& later = Resources::LoadTemplate("Later");  // As a field of the scene names it.
    Graphics::DrawFrame();                                        // The scene's first.
    ASSERT_GT(DrawUntilPreparedAreTaken(), 0);
    // Time moves on by 10 in all, while in TexturesThatAreNoLongerShownMakeRoom 4 is enough to
    // drop every texture that is not drawn.
    for (int frame = 0; frame < 10; ++frame) {  // Idle for a while: it is kept all the same.
        Time::Advance(1);
        Graphics::DrawFrame();
    }
    Instantiate(later);
    const auto stats = Graphics::DrawFrame();
    EXPECT_EQ(stats.late, 0);
    EXPECT_EQ(stats.rasterized, 0);
    EXPECT_EQ(Graphics::ReadPixel(Camera::Main().WorldToScreenPoint({0, 4, 0})), Green);
}

TEST_F(RendererTest, InPlayASpriteGrowingToItsPreparedSizeIsNotSeenLate) {
    Graphics::SetWaitForPictures(false);
    Square("#ffffff");
    WritePicture("balloon.svg", R"(<rect width="320" height="320" fill="#00ff00"/>)");
    // At scale 0 there is nothing to see, yet a picture has to be prepared for the size it will
    // grow to.
    SceneObject& balloon = Spawn(R"({"position": [0, 4, 0], "scale": 0, "SpriteRenderer": {"sprite": "balloon.svg"}})");
    Graphics::DrawFrame();
    ASSERT_GT(DrawUntilPreparedAreTaken(), 0);
    // Even at 0.1 the balloon is 0.3 units wide and covers its centre, so green is due there from
    // the first step on.
    for (const float scale : {0.1f, 0.3f, 0.6f, 1.0f}) {
        balloon.SetLocalScale(Vector3(scale));
        const auto stats = Graphics::DrawFrame();
        EXPECT_EQ(stats.late, 0) << scale;
        EXPECT_EQ(Graphics::ReadPixel(Camera::Main().WorldToScreenPoint({0, 4, 0})), Green) << scale;
    }
}

TEST_F(RendererTest, InPlayTwoLargePicturesOfOneSizeShownTogetherAreBothKept) {
    // Each a texture of its own, and together past what the cache keeps: as a full-screen panel over a backdrop.
    for (const auto& [name, color] : {std::pair("under.svg", "#f00"), std::pair("over.svg", "#0f0")}) {
        WriteResource(name, fmt::format(R"(<svg width="2000" height="2000"><rect width="2000" height="2000" fill="{}"/>
                                           </svg>)",
                                        color));
    }
    Graphics::SetWaitForPictures(false);
    Spawn(R"({"scale": 4, "SpriteRenderer": {"sprite": "under.svg", "order": 0}})");
    Graphics::DrawFrame();  // The scene's first.
    Spawn(R"({"scale": 4, "SpriteRenderer": {"sprite": "over.svg", "order": 1}})");
    const Vector2Int centre = Camera::Main().WorldToScreenPoint({0, 0, 0});
    // Until the upper picture is ready the red one shows; the real check begins once green has
    // arrived.
    for (int frame = 0; frame < 5000 && Graphics::ReadPixel(centre) != Green; ++frame) {
        Graphics::DrawFrame();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(Graphics::ReadPixel(centre), Green);
    int rasterized = 0;  // Once what was prepared for the new sprite has come.
    for (int frame = 0; frame < 300; ++frame) {
        const auto stats = Graphics::DrawFrame();
        // The first ten frames are not counted, as a picture prepared earlier may still come in.
        // After that, two pictures that kept pushing each other out would show up as a count that
        // rises.
        rasterized += frame < 10 ? 0 : stats.rasterized;
        ASSERT_EQ(Graphics::ReadPixel(centre), Green) << frame;
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(rasterized, 0);
    // Both at full size take 2 times 16,000,000 bytes, so a total above that shows that neither
    // was dropped.
    EXPECT_GT(Graphics::DrawFrame().textureBytes, std::size_t{2} * 2000 * 2000 * 4);
}

TEST_F(RendererTest, PicturesPreparedForASceneThatIsLeftAreNotKeptByTheNext) {
    Graphics::SetWaitForPictures(false);
    WriteResource("Scenes/Hall.json", R"({"children": {
        "Camera": {"position": [0, 0, -10], "Camera": {}},
        "Floor": {"SpriteRenderer": {"sprite": "square.svg"}}}})");
    for (int index = 0; index < 6; ++index) {
        // The radii differ, so that each hidden sprite has a picture of its own to prepare.
        WritePicture(fmt::format("{}.svg", index), fmt::format(R"(<circle cx="160" cy="160" r="{}"/>)", 100 + index));
        Spawn(fmt::format(R"({{"scale": 8, "SpriteRenderer": {{"sprite": "{}.svg"}}}})", index)).SetActive(false);
    }
    Graphics::DrawFrame();  // The scene's first.
    Graphics::Presented();  // Its hidden sprites start rasterising, in case they are shown.
    Await(Scene::Load("Hall"));
    constexpr std::size_t HallBytes = std::size_t{512} * 512 * 4;  // One small atlas page holds all that it shows.
    // Long enough for the hidden sprites to be ready, and for what no frame draws to go.
    for (const auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < 2s;) {
        Step();
        Graphics::DrawFrame();
        std::this_thread::sleep_for(1ms);
    }
    Advance(4);
    const std::size_t bytes = Graphics::DrawFrame().textureBytes;
    // Zero would mean that the new scene draws nothing, and the upper limit would then prove
    // nothing.
    EXPECT_GT(bytes, 0);
    EXPECT_LE(bytes, HallBytes);
    EXPECT_EQ(ShownAt(0, 0), White);
}

TEST_F(RendererTest, APictureThatCannotBeRasterisedIsToldOnceAndNotTriedAgain) {
    WritePicture("broken.svg", R"(<svg width="5" height="5"/>)");  // Drawn at that size, whatever is asked.
    Spawn(R"({"SpriteRenderer": {"sprite": "broken.svg"}})");
    Square("#ff0000").SetPosition({0, 5, 0});
    // Five frames with waiting and five without: the failure must be reported once over all ten,
    // whichever way the pictures are fetched.
    for (const bool waiting : {true, false}) {
        Graphics::SetWaitForPictures(waiting);
        for (int frame = 0; frame < 5; ++frame) {
            Step();
            Graphics::DrawFrame();
            std::this_thread::sleep_for(1ms);
        }
    }
    EXPECT_THAT(TakeExceptions(), testing::ElementsAre(testing::HasSubstr("drew 5x5 pixels")));
    // One faulty picture must not keep the rest of the scene from being drawn.
    EXPECT_EQ(ShownAt(0, 5), Red);
}

// Five pictures are shown for a frame each and then hidden, and eleven more are shown at once.
// Pictures this wide fit nine to a page, so those in view do not fit on one. Two frames are given
// to sort that out; if the third still rasterised, pictures would be evicting each other for good.
TEST_F(RendererTest, ASceneThatOutgrowsOneAtlasPageSettles) {
    const auto addLarge = [this](int index) -> SceneObject& {
        WritePicture(fmt::format("{}.svg", index), "");
        return Spawn(fmt::format(R"({{"scale": [7, 0.1], "SpriteRenderer": {{"sprite": "{}.svg"}}}})", index));
    };
    for (int index = 0; index < 5; ++index) {
        SceneObject& leftover = addLarge(index);
        Graphics::DrawFrame();
        leftover.SetActive(false);
    }
    for (int index = 5; index < 16; ++index) {
        addLarge(index);
    }
    Graphics::DrawFrame();
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::DrawFrame().rasterized, 0);
}

TEST_F(RendererTest, APictureWiderThanAnIdleAtlasPageIsGivenRoomElsewhere) {
    SceneObject& small = Square("#ff0000");
    Graphics::DrawFrame();
    small.SetActive(false);  // What a small page was made for, and no longer shows.
    for (const Vector2Int size : {Vector2Int(700, 300), Vector2Int(600, 200)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        // Two frames with nothing in view, so that the page is idle when the wide picture asks for
        // room.
        Graphics::DrawFrame();
        Graphics::DrawFrame();
        const std::string name = fmt::format("{}.svg", size.x);
        WriteResource(name, fmt::format(R"(<svg width="{0}" height="{1}"><rect width="{0}" height="{1}" fill="#0f0"/>
                                           </svg>)",
                                        size.x, size.y));
        // Drawn at its own size, on a screen where the page's side is less than its width.
        SceneObject& wide = Spawn(fmt::format(R"({{"scale": 4, "SpriteRenderer": {{"sprite": "{}"}}}})", name));
        EXPECT_EQ(ShownAt(0, 0), Green);
        EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
        wide.Destroy();
        Step();
    }
}

// One sprite goes through twenty pictures, of which a page holds nine, so those no longer shown
// have to give up their places. The green square is drawn in every frame and must keep its picture
// each time room is made.
TEST_F(RendererTest, TexturesThatAreNoLongerShownMakeRoom) {
    Square("#00ff00").SetPosition({0, 7, 0});
    auto& renderer = Square("#ffffff").RequireComponent<SpriteRenderer>();
    renderer.Owner().SetLocalScale({7, 1, 1});  // 640 pixels a side, so that nine fill an atlas page.
    std::size_t bytes = 0;
    for (int index = 0; index < 20; ++index) {
        const std::string name = fmt::format("{}.svg", index);
        // A mark in the middle of the picture whose red value is the index, so that the centre
        // tells which picture is shown.
        WritePicture(name, fmt::format(R"(<rect x="150" y="140" width="20" height="40" fill="#{:02x}0000"/>)", index));
        renderer.SetSprite(Resources::Load<Sprite>(name));
        ASSERT_THAT(Shown({{0, 0}, {0, 7}}), ElementsAre(Pixel{static_cast<std::uint8_t>(index), 0, 0, 255}, Green));
        bytes = index == 9 ? Graphics::DrawFrame().textureBytes : bytes;  // By then the page has grown to its most.
    }
    EXPECT_EQ(Graphics::DrawFrame().textureBytes, bytes);
    // Three times 640 is 1920, which fits a side of 2048, while a fourth would need 2560; twenty
    // pictures still take no more than one such page.
    EXPECT_LE(bytes, std::size_t{2048} * 2048 * 4);

    // With nothing left for the camera to draw, even the page itself has to go once enough time
    // has passed.
    Camera::Main().SetCullingMask(0);
    Advance(4);
    EXPECT_EQ(Graphics::DrawFrame().textureBytes, 0);
}

}  // namespace
