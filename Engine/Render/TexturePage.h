#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Engine/Render/GpuTexture.h"
#include "Engine/Render/ShelfPacker.h"

namespace Engine {

/// One texture of the texture cache: an atlas page filled shelf by shelf, or a single picture.
struct TexturePage {
    TexturePage(Vector2Int size, bool isAtlas, int levels = 1)
        : texture(std::make_unique<GpuTexture>(size, levels)), atlas(isAtlas) {}
    std::optional<Vector2Int> Allocate(Vector2Int size) { return shelves.Allocate(size, texture->Size().x); }

    std::unique_ptr<GpuTexture> texture;  ///< A larger one takes an atlas's place as it fills.
    bool atlas;
    ShelfPacker shelves;
    std::int64_t firstFrame = 0;  ///< The frame in which an atlas was last empty.
    std::int64_t lastFrame = 0;   ///< The frame in which it was last drawn from.
    double lastTime = 0;          ///< Unscaled seconds since the start, when it was last drawn from.
    bool kept = false;            ///< Holds what was prepared ahead for the scene.
};

}  // namespace Engine
