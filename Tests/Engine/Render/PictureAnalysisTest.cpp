/*
 * Checks the picture analysis on tiny pictures whose answers can be worked out by hand, and the
 * packing of glyph keys. Most pictures are 10 x 4 clear pixels with a few set, so a fraction of
 * 0.1 across or 0.25 along y is one texel.
 */
#include <gmock/gmock.h>

#include "Engine/Render/GlyphKey.h"
#include "Engine/Render/PictureAnalysis.h"

using namespace Engine;

namespace {

constexpr Pixel Clear{};
constexpr Pixel Red{255, 0, 0, 255};

/// A picture of 10 x 4 clear pixels, with those given.
Texture2D Picture(std::initializer_list<std::pair<Vector2Int, Pixel>> pixels) {
    Texture2D picture({10, 4});
    for (const auto& [place, pixel] : pixels) {
        picture.SetPixel(place.x, place.y, pixel);
    }
    return picture;
}

TEST(PictureAnalysisTest, TheContentKeepsATexelRoundWhatShowsAndIsEmptyForAClearPicture) {
    // The pixels span x 3 to 5 and y 1 to 2. A texel more on each side gives x 2 to 6 and y 0 to
    // 3, so the far edges are 7/10 and 4/4.
    const Rect content = PictureAnalysis::ContentOf(Picture({{{3, 1}, Red}, {{5, 2}, Red}}), true);
    EXPECT_EQ(content.min, Vector2(0.2f, 0));
    EXPECT_EQ(content.max, Vector2(0.7f, 1));
    // Not premultiplied, a clear pixel with colour shows nothing.
    const Texture2D tinted = Picture({{{0, 0}, Pixel{255, 0, 0, 0}}, {{9, 3}, Red}});
    EXPECT_EQ(PictureAnalysis::ContentOf(tinted, false).min, Vector2(0.8f, 0.5f));
    // Read as premultiplied, the tinted corner counts, and its margin stops at the picture's edge.
    EXPECT_EQ(PictureAnalysis::ContentOf(tinted, true).min, Vector2(0, 0));
    const Rect none = PictureAnalysis::ContentOf(Picture({}), true);
    EXPECT_EQ(none.min, none.max);
}

TEST(PictureAnalysisTest, APictureIsOpaqueOnlyIfEveryTexelIs) {
    EXPECT_TRUE(PictureAnalysis::IsOpaque(Texture2D({3, 3}, Red)));
    Texture2D almost({3, 3}, Red);
    almost.SetPixel(2, 2, {255, 0, 0, 254});
    EXPECT_FALSE(PictureAnalysis::IsOpaque(almost));
}

TEST(PictureAnalysisTest, ExtrudingRepeatsEveryEdgeAndCorner) {
    const Texture2D picture = Picture({{{0, 0}, Red}, {{9, 3}, {0, 0, 255, 255}}});
    const Texture2D larger = PictureAnalysis::Extruded(picture);
    ASSERT_EQ(larger.Size(), Vector2Int(12, 6));
    EXPECT_EQ(larger.GetPixel(0, 0), Red);
    // The corner texel now lies at (1, 1), and its three outer neighbours repeat it.
    EXPECT_EQ(larger.GetPixel(1, 0), Red);
    EXPECT_EQ(larger.GetPixel(0, 1), Red);
    EXPECT_EQ(larger.GetPixel(11, 5), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(larger.GetPixel(5, 5), Clear);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            ASSERT_EQ(larger.GetPixel(x + 1, y + 1), picture.GetPixel(x, y));
        }
    }
}

TEST(GlyphKeyTest, PacksEachPartApartAndRefusesWhatDoesNotFit) {
    // These hold the largest code point and the largest 16-bit values; the last two differ only in
    // which part holds the 1.
    const GlyphKey keys[] = {{U'\U0010FFFF', 400, 0}, {U'a', 0xffff, 0xffff}, {U'a', 1, 0}, {U'a', 0, 1}};
    for (const GlyphKey& key : keys) {
        EXPECT_EQ(GlyphKey::Unpacked(key.Packed()), key);
    }
    EXPECT_NE(keys[2].Packed(), keys[3].Packed());
    EXPECT_THROW((GlyphKey{U'a', 0x10000, 0}.Packed()), std::out_of_range);
    EXPECT_THROW((GlyphKey{U'a', 8, -1}.Packed()), std::out_of_range);
}

}  // namespace
