#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "Engine/Core/Math.h"
#include "Engine/Render/Texture2D.h"

// The font library's own name for its font, declared here so that this header needs not include the library.
struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier)

namespace Engine {

/// The game's typeface. Its measures are in ems (fractions of the font size), y up from the baseline. It needs no
/// graphics.
class Font {
public:
    struct Glyph {
        float advance = 0;  ///< Ems, from pen to pen.
        Rect box;           ///< Ems round its ink, from the pen; empty for a space.
    };

    /// A white glyph, and the box that the picture covers.
    struct GlyphPicture {
        Texture2D picture;
        Rect box;  ///< Ems from the pen.
    };

    Font();
    Font(const Font&) = delete;
    ~Font();

    static Font& Current();

    float LineHeight() const;
    float Ascent() const;
    float CapitalHeight();

    const Glyph& GlyphOf(char32_t character);

    /// `outline` grows the glyph by that many pixels all round.
    GlyphPicture Rasterize(char32_t character, int pixelSize, int outline);
    /// The same as a job for another thread, which may run after the font has gone. Such jobs take turns.
    std::function<GlyphPicture()> RasterizeJob(char32_t character, int pixelSize, int outline) const;

private:
    class Face;

    _TTF_Font* _measuring = nullptr;
    std::shared_ptr<Face> _drawing;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace Engine
