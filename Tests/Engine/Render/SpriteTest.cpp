/*
 * Loads small SVG pictures as sprites and checks what is read from them: their outline, their
 * size, and their pixels when rasterised at a given size. Faults show at two moments. A file that
 * cannot be read as a picture fails when it is loaded, while one that draws at an unexpected size
 * fails when it is rasterised.
 */
#include "Engine/Render/Sprite.h"
#include "Tests/Engine/Render/DrawingTest.h"

using namespace Engine;

namespace {

using SpriteTest = DrawingTest;

// The shoelace sum, begun with the edge that closes the polygon, from the last point to the first.
// It is positive for points that run anticlockwise, so the tests below check the winding too. The
// polygon must not be empty.
float Area(const std::vector<Vector2>& polygon) {
    float area = 0;
    for (Vector2 last = polygon.back(); const Vector2 point : polygon) {
        area += (last.x * point.y - last.y * point.x) / 2;
        last = point;
    }
    return area;
}

// 320 pixels are 3 units. The faint square behind would give an area of 9 if it counted. The L
// lacks a bay of 256 pixels, or 2.4 units, which leaves 3.24. The ring is 128 pixels across with
// its stroke, or 1.2 units, and its hole is not taken off.
TEST_F(SpriteTest, TheOutlineFollowsIslandsAndBaysButNotHolesOrShadows) {
    WritePicture("shapes.svg", R"(<rect width="320" height="320" opacity="0.2"/>
                                  <path d="M0 0H64V256H320V320H0Z"/>
                                  <rect x="176" y="48" width="96" height="96" fill="none" stroke="#000" stroke-width="32"/>)");
    const auto& outline = Resources::Load<Sprite>("shapes.svg")->Outline();
    ASSERT_EQ(outline.size(), 2);
    EXPECT_NEAR(Area(outline[0]), 9 - 2.4f * 2.4f, 0.1f);
    // The L has six corners, so the outline may hold two points to spare but not trace the pixels.
    EXPECT_LE(outline[0].size(), 8);
    EXPECT_NEAR(Area(outline[1]), 1.2f * 1.2f, 0.05f);
}

TEST_F(SpriteTest, FillsEveryPixelOfAnySize) {
    const Texture2D picture = Resources::Load<Sprite>("square.svg")->Rasterize({107, 33});
    EXPECT_EQ(picture.Size(), Vector2Int(107, 33));
    EXPECT_THAT(picture.Pixels(), testing::Each(testing::Field(&Pixel::a, testing::Ge(250))));
}

TEST_F(SpriteTest, ALargePictureHasNoSeams) {
    WritePicture("dusk.svg", R"(<linearGradient id="sky" x1="0" y1="320" x2="0" y2="0" gradientUnits="userSpaceOnUse">
                                  <stop offset="0" stop-color="#000"/><stop offset="1" stop-color="#f00"/>
                                </linearGradient><rect width="320" height="320" fill='url(#sky)'/>)");
    const Texture2D picture = Resources::Load<Sprite>("dusk.svg")->Rasterize({500, 1021});
    for (int y = 0; y < picture.Height(); ++y) {
        // Red rises from 0 at the bottom to 255 at the top over 1021 rows, about one level in four
        // rows. A band drawn out of place would break that slope, and a gap between two would
        // lower the alpha.
        ASSERT_NEAR(picture.GetPixel(250, y).r, y / 4.0, 2) << y;
        ASSERT_EQ(picture.GetPixel(250, y).a, 255) << y;
    }
}

TEST_F(SpriteTest, TheRootIsReadPastCommentsAndDeclarations) {
    // The root within the comment says 8 by 8, so finding that one first would give the wrong
    // size.
    WriteResource("behind.svg", R"(<?xml version="1.0"?><!-- <svg width="8" height="8"> --><!DOCTYPE svg>
                                   <svg width="320" height="160"><rect width="320" height="160" fill="#fff"/></svg>)");
    const auto sprite = Resources::Load<Sprite>("behind.svg");
    EXPECT_EQ(sprite->PixelSize(), Vector2(320, 160));
    EXPECT_EQ(sprite->Rasterize({64, 32}).Size(), Vector2Int(64, 32));
}

TEST_F(SpriteTest, APictureThatTheRasteriserDrawsAtAnotherSizeIsAnErrorOfThatPicture) {
    // The inner root sets the size that the rasteriser draws at, past the outer one's.
    WritePicture("nested.svg", R"(<svg width="1500" height="1500"/><rect width="320" height="320"/>)");
    const auto sprite = Resources::Load<Sprite>("nested.svg");
    for (const Vector2Int size : {Vector2Int(40, 40), Vector2Int(1000, 1000)}) {  // Whole, and in bands.
        EXPECT_THAT([&] { sprite->Rasterize(size); }, ThrowsWith("drew 1500x1500 pixels where")) << size.x;
    }
}

TEST_F(SpriteTest, AFaultyFileIsNamed) {
    // In turn: nothing at all, a tag that never ends, a stroke-width where a width is needed, a
    // pivot with one number, and a root that stands only in a comment.
    for (const char* text :
         {"", "<svg", R"(<svg stroke-width="3" height="3"/>)", R"(<svg width="3" height="3" data-pivot="0.5"/>)",
          R"(<!-- <svg width="3" height="3"> -->)"}) {
        WriteResource("bad.svg", text);
        EXPECT_THAT([] { Resources::Load<Sprite>("bad.svg"); }, ThrowsWith("bad.svg")) << text;
    }
}

}  // namespace
