#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <utility>

#include "Engine/Render/TexturePage.h"

namespace Engine {

/// The atlas pages that pictures share: each is filled shelf by shelf, starts small and grows as it fills, and is
/// started afresh once what it holds is no longer shown. What lies on a page, and whether it is shown, is its owner's
/// to know and tell.
class AtlasPages {
public:
    static constexpr int PageSide = 2048;
    static constexpr int FirstPageSide = 512;  ///< Most of a small scene, without a large page for the driver to clear.

    using Page = TexturePage;

    /// What a page holds, as its owner sees it.
    struct Use {
        bool shown = false;  ///< Some of it was drawn in this frame or the last, and would be missed if let go.
        float share = 0;     ///< Of the area it holds, what is still wanted.
    };

    struct Room {
        Page* page;
        Vector2Int corner;  ///< Bottom left, in the page's pixels.
    };

    /// `changing` is told before a texture that may have been drawn from is written over or replaced: what has been
    /// gathered for drawing names it. `forget` is told of a page before what it holds is let go.
    AtlasPages(std::function<void()> changing, std::function<void(const Page&)> forget)
        : _changing(std::move(changing)), _forget(std::move(forget)) {}

    /// Room for a picture of `size`, in frame `frame`: on a page with room, else on an idle page started afresh, else
    /// on a page that grows, else on a new page. Only a page that can hold the picture is started afresh for it, and
    /// never one that shows what would be missed, nor one that began in the last frame.
    Room FindRoom(Vector2Int size, std::int64_t frame, const std::function<Use(const Page&)>& use);

    /// Pixels of pictures prepared for the pages, which a new page is made large enough for.
    void NotePrepared(std::int64_t area) { _preparedArea += area; }

    /// Every page starts afresh, as in a scene's first frame.
    void RestartAll(std::int64_t frame);

    /// Grows, before it is needed, a page that is over half full.
    void GrowAhead();

    std::list<Page>& Pages() { return _pages; }
    const std::list<Page>& Pages() const { return _pages; }

private:
    void Restart(Page& page, std::int64_t frame);
    /// Twice the side, with what it holds in the same place.
    void Grow(Page& page);

    std::function<void()> _changing;
    std::function<void(const Page&)> _forget;
    std::list<Page> _pages;
    std::int64_t _preparedArea = 0;  ///< Since a page was last added.
};

}  // namespace Engine
