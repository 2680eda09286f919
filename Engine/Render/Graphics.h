#pragma once

#include "Engine/Render/Texture2D.h"

/// Draws the scene. The first call sets up OpenGL ES, off the screen unless a `Window` is planned; a run that never
/// draws needs none.
namespace Engine::Graphics {

struct FrameStats {
    int drawCalls = 0;             ///< A count for the frame.
    int quads = 0;                 ///< A count for the frame.
    int rasterized = 0;            ///< A count for the frame: sprites and glyphs that were not in the cache.
    std::size_t textureBytes = 0;  ///< Bytes: all that the cache holds.
};

/// Draws every camera and then the overlays, at the screen's size.
FrameStats DrawFrame();

/// Starts rasterising, on other threads, the pictures that the next frame will show. It needs no OpenGL ES, so it can
/// run before a window opens, and the work goes on while it does.
void Prepare();

/// Draws a frame and reads it back.
Texture2D Screenshot();

/// Waits until what was drawn has been rasterised.
void Finish();

}  // namespace Engine::Graphics
