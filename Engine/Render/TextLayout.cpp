/*
 * Lays out text in a box, as quads with a baseline and perhaps a colour. Parse takes out the
 * colour tags and notes each letter's advance in ems, so it runs once for all font sizes.
 * Paragraph breaks the letters into lines at one size, and TextLayout::Of builds it again with
 * smaller sizes until it fits or the smallest is reached. Then a pen walks over the lines and
 * places the glyphs. Lines are views of the parsed letters, which must outlive them.
 */
#include "Engine/Render/TextLayout.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "Engine/Render/Font.h"
#include "Engine/Render/Geometry.h"

namespace Engine {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();

struct Letter {
    char32_t character;
    // From the innermost open colour tag; empty outside of any.
    std::optional<Color> color;
    float advance;  ///< In ems, as are the widths below.
};

struct Line {
    std::span<const Letter> letters;
    float width;
};

/// Removes the first character. Bytes that are no UTF-8 read as a question mark.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: none for ASCII, two for 0xC3.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    // Keeps the lead byte's payload: 0xC3 0xA9 gives 3, then 3 << 6 | 0x29, which is 0xE9.
    char32_t character = lead & (0x7f >> length);
    for (int index = 1; index < length; ++index) {
        if (text.empty() || (text.front() & 0xc0) != 0x80) {
            // The byte that broke the sequence stays in the text and is read next as a character
            // of its own.
            return U'?';
        }
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    // Length 1 is a continuation byte without a lead, and UTF-8 has no sequence of more than four
    // bytes.
    return length == 1 || length > 4 ? U'?' : character;
}

std::optional<Color> ParseTagColor(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> Named[] = {
        {"black", "#000000"},  {"blue", "#0000ff"}, {"green", "#00ff00"}, {"orange", "#ff8000"},
        {"purple", "#a020f0"}, {"red", "#ff0000"},  {"white", "#ffffff"}, {"yellow", "#ffeb04"}};
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = text.substr(1, text.size() - 2);
    }
    const auto* named = std::ranges::find(Named, text, [](const auto& entry) { return entry.first; });
    return Color::Parse(named == std::end(Named) ? text : named->second);
}

/// Removes a colour tag from the front of the text and obeys it. False when there is none.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
    constexpr std::string_view Opening = "<color=";
    constexpr std::string_view Closing = "</color>";
    if (text.starts_with(Closing)) {
        // A closing tag with none open is removed all the same.
        if (!colors.empty()) {
            colors.pop_back();
        }
        text.remove_prefix(Closing.size());
        return true;
    }
    const std::size_t end = text.starts_with(Opening) ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) {
        return false;
    }
    const auto color = ParseTagColor(text.substr(Opening.size(), end - Opening.size()));
    if (color) {
        colors.push_back(*color);
        text.remove_prefix(end + 1);
    }
    // A tag whose colour cannot be read stays in the text and shows as letters.
    return color.has_value();
}

std::vector<Letter> Parse(std::string_view text, bool richText) {
    std::vector<Letter> letters;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (richText && TakeTag(text, colors)) {
            continue;
        }
        char32_t character = TakeCharacter(text);
        if (character < U' ' && character != U'\n') {
            character = U' ';
        }
        letters.push_back({character, colors.empty() ? std::nullopt : std::optional(colors.back()),
                           Font::Current().GlyphOf(character).advance});
    }
    return letters;
}

/// Where the line that starts `letters` ends, and where the next begins; past the end when it is the last.
std::pair<std::size_t, std::size_t> FindBreak(std::span<const Letter> letters, float limit) {
    std::optional<std::size_t> lastSpace;
    float width = 0;
    for (std::size_t index = 0; index < letters.size(); ++index) {
        width += letters[index].advance;
        if (letters[index].character == U'\n') {
            return {index, index + 1};
        }
        if (letters[index].character == U' ') {
            // A space does not end a line even past the limit; the next letter that is too far
            // does.
            lastSpace = index;
        } else if (width > limit && index > 0) {
            // With a limit of 3 and advances of 1, "ab cd" breaks at the space, which is dropped,
            // and "abcd" is cut before the d. Equal numbers mark a cut word. Without `index > 0` a
            // very narrow box would give 0 and 0, and the loop in Paragraph would stand still.
            return lastSpace ? std::pair(*lastSpace, *lastSpace + 1) : std::pair(index, index);
        }
    }
    return {letters.size(), letters.size() + 1};
}

/// A text broken into lines at one font size.
struct Paragraph {
    Paragraph(std::span<const Letter> letters, const TextStyle& style, float boxWidth) {
        constexpr float Rounding = 1e-3f;  // So that a text fits a box of just its own width.
        // In ems, like the advances: a box of 200 at size 20 holds 10. A box without a width sets
        // no limit.
        const float limit = style.wrap && boxWidth > 0 ? boxWidth / style.fontSize + Rounding : Unlimited;
        // The `<=` gives an empty text one line, and a text that ends in a newline one more empty
        // line, so `lines` is not empty below.
        for (std::size_t start = 0; start <= letters.size();) {
            const auto [end, next] = FindBreak(letters.subspan(start), limit);
            Line& line = lines.emplace_back(Line{letters.subspan(start, end), 0});
            for (const Letter& letter : line.letters) {
                line.width += letter.advance;
            }
            size.x = std::max(size.x, line.width * style.fontSize);
            splitsWord = splitsWord || end == next;
            start += next;
        }
        const float lineHeight = Font::Current().LineHeight() * style.fontSize;
        pitch = lineHeight * style.lineSpacing;
        // Spacing stretches only the steps between lines: three lines of height 10 at spacing 1.5
        // take 10 + 2 * 15 = 40.
        size.y = lineHeight + pitch * static_cast<float>(lines.size() - 1);
    }

    bool Fits(Vector2 box) const {
        // A single line passes however tall it is, and a split word fails whatever the size, so
        // that shrinking goes on to keep words whole.
        return !splitsWord && size.x <= box.x + 0.1f && (size.y <= box.y || lines.size() == 1);
    }

    std::vector<Line> lines;
    Vector2 size{0};
    float pitch = 0;  ///< From one baseline to the next.
    bool splitsWord = false;
};

float FirstBaseline(const Paragraph& paragraph, const TextStyle& style, Rect box) {
    Font& font = Font::Current();
    switch (style.verticalAlignment) {
        case VerticalAlignment::Top:
            return box.max.y - font.Ascent() * style.fontSize;
        case VerticalAlignment::Bottom:
            return box.min.y + paragraph.size.y - font.Ascent() * style.fontSize;
        default:
            // What the eye centres is the capitals, not the line with its room for accents and tails.
            const float below = paragraph.pitch * static_cast<float>(paragraph.lines.size() - 1);
            // Centres the stretch from the first line's capitals to the last baseline: a single
            // line with capitals 14 high gets its baseline 7 below the centre.
            return box.Center().y + (below - font.CapitalHeight() * style.fontSize) / 2;
    }
}

float LineStart(float width, TextAlignment alignment, Rect box) {
    const float share = alignment == TextAlignment::Left ? 0 : alignment == TextAlignment::Right ? 1 : 0.5f;
    // In a box of 100, a line of 60 starts 0, 20 or 40 from the left.
    return box.min.x + (box.Size().x - width) * share;
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, Rect box) {
    TextLayout layout{.style = style};
    // Refers into the layout, so shrinking also changes the style that Paragraph gets and the
    // caller receives.
    float& fontSize = layout.style.fontSize;
    if (!(fontSize > 0)) {
        return layout;
    }
    const std::vector<Letter> letters = Parse(text, style.richText);
    Paragraph paragraph(letters, style, box.Size().x);
    // Without a minimum this equals the font size and nothing shrinks; the hundredth bounds the
    // number of steps when the minimum is zero or less.
    const float smallest = std::max(style.minFontSize.value_or(fontSize), fontSize / 100);
    while (fontSize > smallest && box.Size().x > 0 && !paragraph.Fits(box.Size())) {
        // From 20 it tries 19, then 18.05; the smallest size is kept even if the text does not
        // fit.
        fontSize = std::max(smallest, fontSize * 0.95f);
        paragraph = Paragraph(letters, layout.style, box.Size().x);
    }

    layout.size = paragraph.size;
    layout.lineCount = static_cast<int>(paragraph.lines.size());
    Vector2& pen = layout.end;
    // Starts one pitch too high, as the loop steps down before each line, the first included.
    pen.y = FirstBaseline(paragraph, layout.style, box) + paragraph.pitch;
    for (const Line& line : paragraph.lines) {
        pen = {LineStart(line.width * fontSize, style.alignment, box), pen.y - paragraph.pitch};
        for (const Letter& letter : line.letters) {
            // A glyph with an empty box adds no quad but still moves the pen.
            if (const Rect ink = Font::Current().GlyphOf(letter.character).box; !Geometry::IsEmpty(ink)) {
                const Rect quad{pen + ink.min * fontSize, pen + ink.max * fontSize};
                layout.glyphs.push_back({letter.character, Geometry::CornersOf(quad), pen.y, letter.color});
            }
            pen.x += letter.advance * fontSize;
        }
    }
    return layout;
}

}  // namespace Engine
