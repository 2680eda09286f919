/*
 * Draws one crowded scene at two screen sizes and checks that a disc stays round and keeps its
 * share of the screen's height. The fixture writes the pictures its scenes name, then spawns a
 * world half and an interface half. For each size the test sets the screen, lets time pass, takes
 * a screenshot and measures the front disc in it. Nothing else in the scene is compared with an
 * expected value; the rest can be judged by eye in the saved pictures.
 */
#include <cstdlib>
#include <vector>

#include "Engine/Render/ParticleSystem.h"
#include "Tests/Engine/Render/DrawingTest.h"

using namespace Engine;

namespace {

/// Every kind of drawing in one scene, on the two shapes of screen furthest apart: world sprites in order and in a
/// sorting group, masks, the fill, grey and max-blend materials, sliced, flipped and turned sprites, world text,
/// particles, and a scaled canvas with sliced, tiled and filled images, outlined and coloured text, layouts and a
/// clipped scroll view. With PLUMWICK_PICTURES naming a folder, the pictures are written there to be looked at.
class GalleryTest : public DrawingTest {
protected:
    GalleryTest() {
        // Four pink bands of 40 pixels, starting at 0, 80, 160 and 240, leave yellow bands between
        // them. The top edge is pink and the bottom edge yellow, so a cut or a turned picture can
        // be told by eye.
        WritePicture("stripes.svg", R"(<rect width="320" height="320" fill="#f6c445"/>
            <rect y="0" width="320" height="40" fill="#e2557a"/><rect y="80" width="320" height="40" fill="#e2557a"/>
            <rect y="160" width="320" height="40" fill="#e2557a"/><rect y="240" width="320" height="40" fill="#e2557a"/>)");
        // The circle names no fill, so SVG paints it black. Only the two masks use it.
        WritePicture("disc.svg", R"(<circle cx="160" cy="160" r="160"/>)");
        // The pictures are written before this, since the scenes name them.
        Spawn(World());
        Spawn(Interface());
    }

    /// The world half, in the top half of the design screen.
    static std::string_view World() {
        // Each mask shares the centre of its striped square. The square is 3 units wide, so at
        // scale 0.8 it measures 2.4: the inside mask at 0.7 keeps a disc of 2.1, and the outside
        // mask at 0.5 cuts a hole of 1.5. The two pairs stand 3 units apart, so neither mask
        // reaches the other's square; keep that gap when moving them. "Max" lies over the stripes
        // of "Under" to have something to blend with.
        return R"({"children": {
            "Back": {"position": [-3, 7, 0], "scale": 2,
                     "SpriteRenderer": {"sprite": "UI/Art/circle.svg", "color": "#3f7fd0", "order": 0}},
            "Middle": {"position": [-2.2, 7, 0], "scale": 2,
                       "SpriteRenderer": {"sprite": "UI/Art/circle.svg", "color": "#2f9147", "order": 1}},
            "Front": {"position": [-1.4, 7, 0], "scale": 2,
                      "SpriteRenderer": {"sprite": "UI/Art/circle.svg", "color": "#e2557a", "order": 2}},
            "Group": {"position": [2.5, 7, 0], "SortingGroup": {"order": 5}, "children": {
                "Coin": {"SpriteRenderer": {"sprite": "UI/Art/icon-coin.svg", "order": 9}},
                "Heart": {"position": [0.8, -0.4, 0], "SpriteRenderer": {"sprite": "UI/Art/icon-heart-full.svg"}}}},
            "Inside": {"position": [-3, 4.3, 0], "scale": 0.8,
                       "SpriteRenderer": {"sprite": "stripes.svg", "maskInteraction": "VisibleInsideMask"}},
            "InsideMask": {"position": [-3, 4.3, 0], "scale": 0.7, "SpriteMask": {"sprite": "disc.svg"}},
            "Outside": {"position": [0, 4.3, 0], "scale": 0.8,
                        "SpriteRenderer": {"sprite": "stripes.svg", "maskInteraction": "VisibleOutsideMask"}},
            "OutsideMask": {"position": [0, 4.3, 0], "scale": 0.5, "SpriteMask": {"sprite": "disc.svg"}},
            "Sliced": {"position": [3, 4.3, 0],
                       "SpriteRenderer": {"sprite": "UI/Art/panel.svg", "drawMode": "Sliced", "size": [3, 2]}},
            "Filled": {"position": [-3.5, 1.6, 0], "scale": 0.6,
                       "SpriteRenderer": {"sprite": "stripes.svg",
                                          "material": {"fillAmount": 0.6, "fillDirection": [0, 1]}}},
            "Grey": {"position": [-1.2, 1.6, 0], "scale": 1.5,
                     "SpriteRenderer": {"sprite": "UI/Art/icon-coin.svg", "material": {"grey": true}}},
            "Under": {"position": [1.2, 1.6, 0], "scale": 0.6, "SpriteRenderer": {"sprite": "stripes.svg"}},
            "Max": {"position": [1.6, 1.6, 0], "scale": 1.5,
                    "SpriteRenderer": {"sprite": "UI/Art/circle.svg", "color": "#3f7fd0", "order": 1,
                                       "material": {"blend": "Max"}}},
            "Turned": {"position": [3.8, 1.6, 0], "rotation": [0, 0, 30], "scale": 1.5,
                       "SpriteRenderer": {"sprite": "UI/Art/icon-plum.svg", "flipX": true}},
            "Words": {"position": [-2, -0.3, 0],
                      "WorldText": {"text": "World text", "fontSize": 90, "color": "#f6c445",
                                    "outlineWidth": 10, "outlineColor": "#4a2545"}},
            "Sparks": {"position": [2.5, -0.3, 0],
                       "ParticleSystem": {"burst": 24, "speed": 2, "size": 0.3, "lifetime": 5, "spread": 360,
                                          "colorOverLifetime": ["#f6c445", "#e2557a"]}}}})";
    }

    /// The interface half, on a canvas scaled from the design screen.
    static std::string_view Interface() {
        // The sizes are chosen to fill or overflow their boxes. Two cells of 140 and a gap of 20
        // make exactly the grid's 300, so its four pictures stand two by two. The list holds three
        // buttons of 120 with two gaps of 10, which is 380 in a window of 300, so 80 are left to
        // clip. The row takes 3 x 300 and two gaps of 20, 940 of its 1000.
        return R"({"include": "UI/Parts/Canvas.json", "children": {
            "Column": {"RectTransform": {"anchor": "Bottom", "size": [1000, 900], "pivot": [0.5, 0]},
                       "VerticalLayout": {"padding": 10, "spacing": 20}, "children": {
                "Button": {"include": "UI/Parts/Button.json", "children": {"Label": {"Text": {"text": "Play"}}}},
                "Bar": {"RectTransform": {"size": [700, 60]}, "Image": {"sprite": "UI/Art/bar-frame.svg"},
                        "children": {"Fill": {"RectTransform": {"anchor": "Stretch", "margin": [8, 8, 8, 8]},
                                              "Image": {"sprite": "UI/Art/bar-fill.svg", "fillAmount": 0.6}}}},
                "Words": {"RectTransform": {"size": [900, 130]},
                          "Text": {"text": "Text that wraps, with <color=#e2557a>colour tags</color> and an outline",
                                   "fontSize": 48, "color": "#ffffff", "outlineWidth": 5,
                                   "outlineColor": "#4a2545"}},
                "Row": {"RectTransform": {"size": [1000, 300]}, "HorizontalLayout": {"spacing": 20}, "children": {
                    "Tiles": {"RectTransform": {"size": [300, 300]},
                              "Image": {"sprite": "UI/Art/icon-star-empty.svg", "mode": "Tile"}},
                    "Grid": {"RectTransform": {"size": [300, 300]},
                             "GridLayout": {"cellSize": [140, 140], "spacing": [20, 20]}, "children": {
                        "A": {"Image": {"sprite": "UI/Art/icon-hammer.svg"}},
                        "B": {"Image": {"sprite": "UI/Art/icon-coin.svg"}},
                        "C": {"Image": {"sprite": "UI/Art/icon-lock.svg"}},
                        "D": {"Image": {"sprite": "UI/Art/icon-heart-full.svg"}}}},
                    "Scroll": {"RectTransform": {"size": [300, 300]}, "Image": {"color": "#ffffff40"},
                               "ScrollView": {"content": "Scroll/List"}, "children": {
                        "List": {"RectTransform": {"anchor": "StretchTop", "pivot": [0.5, 1]},
                                 "VerticalLayout": {"spacing": 10, "fitHeight": true}, "children": {
                            "1": {"include": "UI/Parts/Button.json", "RectTransform": {"size": [280, 120]}},
                            "2": {"include": "UI/Parts/Button.json", "RectTransform": {"size": [280, 120]}},
                            "3": {"include": "UI/Parts/Button.json", "RectTransform": {"size": [280, 120]}}}}}}}}}}}})";
    }

    /// Width and height in pixels of the run of the pixel's colour through it.
    static Vector2Int ExtentAt(const Texture2D& screen, Vector2Int centre) {
        // The match is exact, so a blended pixel at a smooth edge ends the run. The centre must
        // therefore lie in a flat colour.
        const Pixel colour = screen.GetPixel(centre.x, centre.y);
        // Starts at 1 on both axes for the centre pixel itself, which the walks below leave out.
        Vector2Int extent(1);
        // Four walks go left, right, then down and up the y axis, each starting beside the centre.
        // With a run from x = 3 to 7 and the centre at 5, two steps each way are added to the
        // first 1, which gives 5.
        for (const auto [axis, step] : {std::pair(0, -1), std::pair(0, 1), std::pair(1, -1), std::pair(1, 1)}) {
            // The bounds are tested before the pixel is read, so a run that touches the edge of
            // the screen ends there.
            for (Vector2Int place = centre + step * Vector2Int(axis == 0, axis == 1);
                 place[axis] >= 0 && place[axis] < screen.Size()[axis] && screen.GetPixel(place.x, place.y) == colour;
                 place[axis] += step) {
                ++extent[axis];
            }
        }
        return extent;
    }
};

TEST_F(GalleryTest, EveryKindOfDrawingKeepsItsShapeOnATallAndOnAWideScreen) {
    std::vector<float> shares;  // Of the screen's height, taken by the front disc.
    // The width is 0.5625 of the height on the first and 0.75 on the second.
    for (const Vector2Int size : {Vector2Int(720, 1280), Vector2Int(768, 1024)}) {
        // Set before time advances, so that the frames which follow are made for this size.
        Screen::Current().size = size;
        // The sparks live for 5 seconds and the two rounds take 1 second together, so they are
        // still in flight in both pictures.
        Advance(0.5f);
        const Texture2D screen = Graphics::Screenshot();
        // The front disc has the highest order of the three that overlap, so its colour runs
        // unbroken through its centre, and the extents there are its diameters. The point is
        // converted anew for each size, since its pixel moves with the screen.
        const Vector2Int disc = ExtentAt(screen, Camera::Main().WorldToScreenPoint({-1.4f, 7, 0}));
        // A stretched picture would make one extent longer. Two pixels are allowed for the smooth
        // edges.
        EXPECT_NEAR(disc.x, disc.y, 2) << size.x << 'x' << size.y;
        shares.push_back(static_cast<float>(disc.y) / static_cast<float>(size.y));
        // Without the variable getenv gives null and nothing is written. The size is part of the
        // name, so the second picture does not replace the first.
        if (const char* folder = std::getenv("PLUMWICK_PICTURES")) {
            screen.SavePng(fmt::format("{}/gallery-{}x{}.png", folder, size.x, size.y));
        }
    }
    // The allowance of 0.005 is 6.4 pixels on a height of 1280 and about 5 on 1024.
    EXPECT_NEAR(shares[0], shares[1], 0.005f);
}

}  // namespace
