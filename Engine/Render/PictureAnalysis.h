#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Texture2D.h"

/// What the texture cache learns of a picture before it goes to the graphics side, on the thread that made it.
namespace Engine::PictureAnalysis {

/// Each pixel multiplied by its alpha.
Texture2D Premultiplied(Texture2D picture);

/// The share of the picture, 0 to 1 from its bottom left on each axis, outside which every pixel is clear, or drawn
/// as clear, with room for filtering: no point sampled outside it reaches a pixel that is not. Empty when the whole
/// picture is clear, and the whole picture when it has mipmaps.
Rect ContentOf(const Texture2D& picture, bool premultiplied);

/// Whether no texel of it lets what lies under it show.
bool IsOpaque(const Texture2D& picture);

/// Two pixels larger on each axis, with its edge pixels repeated all round, so that filtering never reaches a
/// neighbour in an atlas.
Texture2D Extruded(const Texture2D& picture);

}  // namespace Engine::PictureAnalysis
