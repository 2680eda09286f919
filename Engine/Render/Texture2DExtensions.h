#pragma once

#include "Engine/Render/Texture2D.h"

namespace Engine::Texture2DExtensions {

/// A copy with a full chain of mip-maps, which stays smooth however small it is drawn.
inline Texture2D ToMipMap(Texture2D texture) {
    texture.UpdateMipMaps();
    return texture;
}

}  // namespace Engine::Texture2DExtensions
