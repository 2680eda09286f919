/*
 * Checks text in two ways: TextLayout alone, by its glyphs, line count and sizes, and WorldText as
 * drawn, by the colour of single points. Spelled turns a layout into a short string, so that one
 * comparison covers both the glyphs and the line breaks.
 */
#include "Engine/Render/WorldText.h"
#include "Tests/Engine/Render/DrawingTest.h"

using namespace Engine;

namespace {

using TextTest = DrawingTest;

/// The visible characters, with a bar for each new line and a question mark for all beyond ASCII.
std::string Spelled(const TextLayout& layout) {
    std::string text;
    for (float baseline = layout.glyphs.at(0).baseline; const GlyphQuad& glyph : layout.glyphs) {
        // std::exchange hands back the baseline of the glyph before and stores this one's, so a
        // bar comes just where the two differ. The first glyph is compared with itself and gets
        // none.
        text += std::exchange(baseline, glyph.baseline) == glyph.baseline ? "" : "|";
        text += glyph.character < 128 ? static_cast<char>(glyph.character) : '?';
    }
    return text;
}

TEST_F(TextTest, BreaksLinesAtSpacesAndShowsWhatIsNoTag) {
    // Five "n" fill the width of 320 at size 100, so a word of eight breaks after the fifth. A
    // space gives no glyph, hence "nono" for "no no".
    const std::pair<const char*, const char*> cases[] = {
        {"no no no no", "nono|nono"}, {"a\nb", "a|b"},
        {"nnnnnnnn", "nnnnn|nnn"},    {"<b>é", "<b>?"},
        {"a\xff\xe2z", "a??z"},       {"<color=red>a</color></color>", "a"}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Spelled(TextLayout::Of(text, {.fontSize = 100}, {{0, 0}, {320, 100}})), expected);
    }
}

TEST_F(TextTest, ColourTagsNest) {
    const auto glyphs = TextLayout::Of("<color=#00ff00>a<color=red>b</color>c</color>d", {}, {}).glyphs;
    ASSERT_EQ(glyphs.size(), 4);
    EXPECT_EQ(glyphs[1].color, (Color{1, 0, 0}));
    EXPECT_EQ(glyphs[2].color, (Color{0, 1, 0}));
    EXPECT_EQ(glyphs[3].color, std::nullopt);
}

TEST_F(TextTest, ShrinksToFitAndKeepsToItsSide) {
    const TextStyle style{.fontSize = 100, .minFontSize = 10, .alignment = TextAlignment::Right};
    const TextLayout layout = TextLayout::Of("Congratulations", style, {{0, 0}, {300, 200}});
    EXPECT_EQ(layout.lineCount, 1);
    EXPECT_NEAR(layout.size.x, 290, 10);
    EXPECT_NEAR(layout.end.x, 300, 0.01f);
}

TEST_F(TextTest, WorldTextIsCentredWithAnEvenOutline) {
    auto& text = Spawn(R"({"WorldText": {"text": "I", "fontSize": 800, "color": "#ff0000",
                                         "outlineWidth": 60, "outlineColor": "#0000ff"}})")
                     .RequireComponent<WorldText>();
    const Vector2 edge = text.WorldBounds().max;
    for (const Vector2 side : {Vector2(1, 0), Vector2(-1, 0), Vector2(0, 1), Vector2(0, -1)}) {
        // The bounds take in the outline: 0.7 inward from the edge lies the letter, 0.15 inward
        // the outline, 0.15 outward nothing. Multiplying by the side picks one axis and its sign.
        EXPECT_THAT(Shown({(edge - 0.7f) * side, (edge - 0.15f) * side, (edge + 0.15f) * side}),
                    testing::ElementsAre(Red, Blue, Black));
    }
    text.SetText("");
    EXPECT_EQ(ShownAt(0, 0), Black);
}

}  // namespace
