#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Content/Json.h"

namespace Engine {

/// The cell numbers of a Tiled tile layer, row by row from the top left: a list of numbers, or base64 of their
/// little-endian bytes, uncompressed or compressed with zlib, gzip or zstd. Anything but exactly `width` x `height` of
/// them is an error.
std::vector<std::uint32_t> ReadTiledLayerData(const JsonReader& layer, std::int64_t width, std::int64_t height);

}  // namespace Engine
