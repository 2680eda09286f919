#pragma once

#include "Engine/Render/Texture2D.h"

/// Draws the scene. The first call sets up OpenGL ES, off the screen unless a `Window` is open; a run that never draws
/// needs none.
namespace Engine::Graphics {

struct FrameStats {
    int drawCalls = 0;
    int quads = 0;
    int rasterized = 0;            ///< Sprites and glyphs that were not in the cache.
    std::size_t textureBytes = 0;  ///< All that the cache holds.
};

/// Draws every camera and then the overlays, at the screen's size.
FrameStats DrawFrame();

/// Draws a frame and reads it back.
Texture2D Screenshot();

/// Waits until what was drawn has been rasterised.
void Finish();

}  // namespace Engine::Graphics
