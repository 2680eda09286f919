#pragma once

#include <vector>

#include "Engine/Render/Texture2D.h"

namespace Engine {

/// A simple anticlockwise polygon, in pixels, round each island that is at least half as opaque as the picture gets.
/// Holes and specks are left out.
std::vector<std::vector<Vector2>> TraceOutlines(const Texture2D& picture);

}  // namespace Engine
