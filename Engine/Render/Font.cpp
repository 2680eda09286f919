/*
 * Measures glyphs in ems and rasterises them, with two separate handles on the same font file. The
 * measuring handle stays at one great size and fills a cache that has no lock, so measuring is for
 * one thread at a time. The drawing handle changes size and outline with each glyph, so it sits
 * behind a mutex in a Face, which rasterising jobs share and keep alive.
 */
#include "Engine/Render/Font.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <mutex>

#include "Engine/Core/System.h"

namespace Engine {
namespace {

/// The library measures in whole pixels, so measures are taken at a great size.
constexpr int MeasuringSize = 1000;

float ToEms(int measure) {
    return static_cast<float>(measure) / MeasuringSize;
}

Font::Glyph MeasureInPixels(TTF_Font* font, char32_t character) {
    // The zeros stand if the library reports an error and writes nothing: no advance and an empty
    // box.
    Vector2Int min{0};
    Vector2Int max{0};
    int advance = 0;
    TTF_GlyphMetrics32(font, character, &min.x, &max.x, &min.y, &max.y, &advance);
    return {static_cast<float>(advance), {min, max}};
}

TTF_Font* Open() {
    TTF_Font* font = TTF_Init() == 0 ? TTF_OpenFont(FONT_FILE, MeasuringSize) : nullptr;
    if (!font) {
        throw std::runtime_error(fmt::format("Cannot load the font: {}", TTF_GetError()));
    }
    // Hinting would fit outlines to the pixel grid of one size, and measures taken at 1000 pixels
    // would no longer scale to others.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

void Close(TTF_Font* font) {
    TTF_CloseFont(font);
    TTF_Quit();  // The library counts its users.
}

}  // namespace

/// The copy of the font that glyphs are drawn with, by one thread at a time, apart from the one that measures.
class Font::Face {
public:
    Face() : _font(Open()) {}
    Face(const Face&) = delete;
    ~Face() { Close(_font); }

    GlyphPicture Rasterize(char32_t character, int pixelSize, int outline);

private:
    std::mutex _mutex;
    TTF_Font* _font;
};

Font::Font() : _measuring(Open()), _drawing(std::make_shared<Face>()) {}

// Closes only the measuring handle. The Face closes its own when the last job that holds it is
// gone.
Font::~Font() {
    Close(_measuring);
}

Font& Font::Current() {
    return Shared<Font>();
}

float Font::LineHeight() const {
    return ToEms(TTF_FontHeight(_measuring));
}

float Font::Ascent() const {
    return ToEms(TTF_FontAscent(_measuring));
}

float Font::CapitalHeight() {
    return GlyphOf(U'H').box.max.y;
}

// Measures a character once: an advance of 612 pixels is kept as 0.612. Later insertions do not
// move the map's elements, so the reference stays valid.
const Font::Glyph& Font::GlyphOf(char32_t character) {
    const auto [glyph, isNew] = _glyphs.try_emplace(character);
    if (isNew) {
        const auto [advance, box] = MeasureInPixels(_measuring, character);
        glyph->second = {advance * ToEms(1), {box.min * ToEms(1), box.max * ToEms(1)}};
    }
    return glyph->second;
}

Font::GlyphPicture Font::Rasterize(char32_t character, int pixelSize, int outline) {
    return _drawing->Rasterize(character, pixelSize, outline);
}

std::function<Font::GlyphPicture()> Font::RasterizeJob(char32_t character, int pixelSize, int outline) const {
    // Captures the Face and not this, so the job does not depend on the Font.
    return [face = _drawing, character, pixelSize, outline] { return face->Rasterize(character, pixelSize, outline); };
}

Font::GlyphPicture Font::Face::Rasterize(char32_t character, int pixelSize, int outline) {
    // Size and outline are state of the handle, so the lock must hold from setting them until the
    // glyph is rendered.
    const std::scoped_lock lock(_mutex);
    // The last call may have left an outline. The ink is measured bare, because the outline is
    // added to the box below.
    TTF_SetFontOutline(_font, 0);
    TTF_SetFontSize(_font, pixelSize);
    const Rect ink = MeasureInPixels(_font, character).box;
    const int ascent = std::max(TTF_FontAscent(_font), static_cast<int>(ink.max.y));
    TTF_SetFontOutline(_font, outline);
    const Texture2D line = Texture2D::FromSurface(TTF_RenderGlyph32_Blended(_font, character, {255, 255, 255, 255}));

    // The library draws a whole line. Only the ink is kept, with a clear pixel round it for smooth edges.
    const Vector2Int pen{std::max(0, -static_cast<int>(ink.min.x)) + outline, line.Height() - ascent - outline};
    const Vector2Int min = Vector2Int(ink.min) - outline - 2;
    const Vector2Int max = Vector2Int(ink.max) + outline + 2;
    Texture2D picture(max - min);
    // The bounds keep reads inside the line, since the margin can reach past its edges.
    for (int y = std::max(min.y, -pen.y); y < std::min(max.y, line.Height() - pen.y); ++y) {
        for (int x = std::max(min.x, -pen.x); x < std::min(max.x, line.Width() - pen.x); ++x) {
            picture.SetPixel(x - min.x, y - min.y, line.GetPixel(pen.x + x, pen.y + y));
        }
    }
    return {std::move(picture), {Vector2(min) / Vector2(pixelSize), Vector2(max) / Vector2(pixelSize)}};
}

}  // namespace Engine
