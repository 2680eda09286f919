#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

/// How a text is set. Lengths are in the units of the box that it is laid out in.
struct TextStyle {
    float fontSize = 48;               ///< The box's units.
    std::optional<float> minFontSize;  ///< When set, the text shrinks as far as this to fit its box.
    TextAlignment alignment = TextAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    bool wrap = true;        ///< At spaces; within a word only when that is wider than the box.
    bool richText = true;    ///< Obeys <color=#rrggbb>, <color=red> and </color>; other tags show as they are.
    float lineSpacing = 1;   ///< A factor on the font's line height.
    float outlineWidth = 0;  ///< The box's units that the outline reaches beyond the letters.
    Color outlineColor{0, 0, 0, 1};

    bool operator==(const TextStyle&) const = default;
};

/// One visible character. Its corners may be moved before it is drawn.
struct GlyphQuad {
    char32_t character = 0;
    std::array<Vector2, 4> corners;  ///< Bottom left, top left, top right, bottom right.
    float baseline = 0;              ///< The box's units: the y of its line.
    std::optional<Color> color;      ///< From a colour tag.
};

/// A text set in a box, ready for `Painter::DrawText`. It does not hold the text's own colour, so fading is free.
struct TextLayout {
    /// `text` is UTF-8. A box without width neither wraps nor shrinks the text: that is aligned to it as to a point.
    static TextLayout Of(std::string_view text, const TextStyle& style, Rect box);

    std::vector<GlyphQuad> glyphs;
    TextStyle style;    ///< With the font size that was used.
    Vector2 size{0};    ///< The box's units: the widest line, and the height of all lines.
    int lineCount = 0;  ///< A count.
    Vector2 end{0};     ///< The box's units, on the baseline after the last character: where a caret goes.
};

}  // namespace Engine
