#pragma once

#include <cstdint>
#include <span>

#include "Engine/Render/Texture2D.h"

namespace Engine {
class Renderer;
}

/// Draws the scene. The first call sets up OpenGL ES, off the screen unless a `Window` is planned; a run that never
/// draws needs none.
namespace Engine::Graphics {

struct FrameStats {
    int drawCalls = 0;             ///< A count for the frame.
    int quads = 0;                 ///< A count for the frame.
    int rasterized = 0;            ///< A count for the frame: sprites and glyphs that were not in the cache.
    int late = 0;                  ///< A count for the frame: pictures not ready, left out or shown at a smaller size.
    std::size_t textureBytes = 0;  ///< Bytes: all that the cache holds.
    /// Whether it was drawn: a frame the same as the last is not, and the screen still shows the last.
    bool drawn = true;
};

/// Draws every camera and then the overlays, at the screen's size, unless the frame is just as the last one drawn.
/// Then nothing is drawn, and the frame need not be put on the screen again.
FrameStats DrawFrame();

/// The next frame is drawn even if it is the same as the last: the screen's pixels were lost, as when a window is
/// uncovered.
void RedrawNext();

/// Whether a frame waits for every picture it shows, as it does unless told otherwise. Without waiting, the first
/// frame of a scene still does, but later ones draw what is ready and take the rest when it is, a frame or two later:
/// no frame of play is held up by pictures that a new object brings. Pictures are rasterised on other threads either
/// way.
void SetWaitForPictures(bool wait);

/// How a picture that a frame drew was shown.
struct PictureShown {
    enum How : std::uint8_t {
        Whole,    ///< At the size wanted, or at a larger one, which looks the same.
        Smaller,  ///< At a smaller size, until the one wanted is ready.
        Missing,  ///< Not at all: no size of it is ready.
    };

    const Renderer* by;
    /// The picture, the same at every size: a sprite's id, or 0 for a glyph.
    std::uint64_t sprite;
    char32_t character;  ///< A glyph's.
    bool outlined;       ///< Whether a glyph has an outline.
    float size;          ///< Wanted: a sprite's raster scale, a glyph's pixels.
    How how;
};

/// While on, each frame keeps what it showed of each picture that it rasterises, for `PicturesShown`.
void KeepPicturesShown(bool keep);
/// Of the last frame drawn, or found to be the same as the last.
std::span<const PictureShown> PicturesShown();

/// Waits until the pictures that the last frame wanted have been rasterised, as a fast machine would have done by the
/// next frame. They are taken in by the next frame as usual.
void WaitForPicturesWanted();
/// While on, a frame that does not wait for its pictures still takes in every one that is ready, as a fast machine
/// would in the few milliseconds it gives to that, rather than leave some for later frames.
void TakeAllReadyPictures(bool all);

/// Tells that the frame drawn is on the screen. Work that can wait for that, which would hold the frame up, is done now
/// or at the start of the next frame.
void Presented();

/// Starts rasterising, on other threads, the pictures that the next frame will show. It needs no OpenGL ES, so it can
/// run before a window opens, and the work goes on while it does.
void Prepare();

/// Draws a frame, waiting for all its pictures, and reads it back. It is drawn even if it is the same as the last.
Texture2D Screenshot();

/// A pixel of the frame last drawn, from the bottom left. It waits for the drawing to end.
Pixel ReadPixel(Vector2Int at);

/// Waits until what was drawn has been rasterised.
void Finish();

}  // namespace Engine::Graphics
