#include "Engine/Render/AtlasPages.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace Engine {

AtlasPages::Room AtlasPages::FindRoom(Vector2Int size, std::int64_t frame, const std::function<Use(const Page&)>& use) {
    for (Page& page : _pages) {
        if (const auto corner = page.Allocate(size)) {
            return {&page, *corner};
        }
    }
    // A page of leftovers is started afresh, and what of it is wanted later gets rasterised again. A page that can
    // still grow does so unless it holds little else. Never one that holds what the last frame showed, which would
    // be left out until it is rasterised again, nor in two frames running, or a scene that needs more than a page
    // would be rasterised for ever.
    const auto worthKeeping = [](const Page& page) { return page.texture->Size().x < PageSide ? 0.25f : 0.75f; };
    for (Page& page : _pages) {
        const int side = page.texture->Size().x;
        if (page.firstFrame >= frame - 1 || size.x > side || size.y > side) {
            continue;
        }
        if (const Use used = use(page); !used.shown && used.share < worthKeeping(page)) {
            Restart(page, frame);
            if (const auto corner = page.Allocate(size)) {
                return {&page, *corner};
            }
        }
    }
    for (Page& growing : _pages) {
        while (growing.texture->Size().x < PageSide) {
            Grow(growing);
            if (const auto corner = growing.Allocate(size)) {
                return {&growing, *corner};
            }
        }
    }
    // Sized for the prepared pictures still to come, such as the first scene's: growing a page in the frame that fills
    // it costs a copy of it.
    constexpr double ShelfWaste = 1.25;
    const auto wanted = static_cast<unsigned>(std::ceil(std::sqrt(static_cast<double>(_preparedArea) * ShelfWaste)));
    const int side =
        std::clamp(static_cast<int>(std::bit_ceil(
                       std::max({static_cast<unsigned>(std::max(size.x, size.y)), wanted, unsigned{FirstPageSide}}))),
                   FirstPageSide, PageSide);
    _preparedArea = 0;
    Page& added = _pages.emplace_back(Vector2Int(side), true);
    added.firstFrame = frame;
    if (const auto corner = added.Allocate(size)) {
        return {&added, *corner};
    }
    throw std::invalid_argument(fmt::format("A picture of {}x{} pixels is larger than an atlas page", size.x, size.y));
}

void AtlasPages::RestartAll(std::int64_t frame) {
    for (Page& page : _pages) {
        page.kept = false;
        Restart(page, frame);
    }
}

void AtlasPages::Restart(Page& page, std::int64_t frame) {
    _changing();
    _forget(page);
    page.shelves.Clear();
    page.firstFrame = frame;
}

/// Growing a page takes a while: done ahead, it is not left to a frame of play.
void AtlasPages::GrowAhead() {
    for (Page& page : _pages) {
        const int side = page.texture->Size().x;
        if (side < PageSide && page.shelves.Height() > side / 2) {
            Grow(page);
        }
    }
}

void AtlasPages::Grow(Page& page) {
    auto larger = std::make_unique<GpuTexture>(page.texture->Size() * 2);
    larger->CopyFrom(*page.texture);
    _changing();  // What has been gathered still names the old texture.
    page.texture = std::move(larger);
}

}  // namespace Engine
