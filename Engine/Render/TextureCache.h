#pragma once

#include <cstdint>
#include <future>
#include <list>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Engine/Render/Batcher.h"
#include "Engine/Render/GpuTexture.h"

namespace Engine {

class PixelLayer;
class Sprite;

/// Rasterises pictures when they are first drawn and keeps them while they are in use. All but the largest share atlas
/// pages, so that a frame takes few draw calls. A region is good until the cache is next asked for one.
class TextureCache {
public:
    struct Glyph {
        TextureRegion region;
        Rect box;  ///< In ems from the pen.
    };

    explicit TextureCache(Batcher& batcher) : _batcher(batcher) {}

    /// `scale` is target pixels for each of the sprite's. Sizes come in steps, so that a tween needs only a few.
    TextureRegion ForSprite(const Sprite& sprite, float scale);
    TextureRegion ForLayer(const PixelLayer& layer);
    TextureRegion White();

    /// `outline` is in ems.
    Glyph ForGlyph(char32_t character, float pixelSize, float outline);

    void BeginFrame();
    /// Frees what has not been drawn for a while.
    void EndFrame();

    /// While preparing, a sprite that is not at hand starts rasterising on another thread, for the next frame to take,
    /// and every region is empty: nothing may be drawn, and nothing needs the graphics side.
    void SetPreparing(bool preparing) { _preparing = preparing; }

    int RasterizedThisFrame() const { return _rasterized; }
    std::size_t Bytes() const;

private:
    /// One texture: an atlas page filled shelf by shelf, or a single picture.
    struct Page {
        struct Shelf {
            int y;           ///< Pixels from the page's bottom.
            int height;      ///< Pixels.
            int filled = 0;  ///< Pixels from the left that are taken.
        };

        Page(Vector2Int size, bool isAtlas, int levels = 1) : texture(size, levels), atlas(isAtlas) {}
        std::optional<Vector2Int> Allocate(Vector2Int size);

        GpuTexture texture;
        bool atlas;
        std::vector<Shelf> shelves;
        std::int64_t firstFrame = 0;  ///< The frame in which an atlas was last empty.
        std::int64_t lastFrame = 0;   ///< The frame in which it was last drawn from.
        double lastTime = 0;          ///< Unscaled seconds since the start, when it was last drawn from.
    };

    struct Key {
        std::uint64_t picture;  ///< Its id; 0 for a glyph.
        std::uint64_t variant;  ///< The raster scale's bits for a sprite; the character, size and outline for a glyph.

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const { return key.picture * 0x9e3779b97f4a7c15 ^ key.variant; }
    };

    struct Entry {
        Page* page;
        Rect uv;                     ///< A share of the page's size on each axis, 0 to 1.
        Rect box;                    ///< A glyph's, in ems from the pen.
        std::int64_t lastFrame = 0;  ///< The frame in which it was last drawn.
    };

    Entry* Find(Key key);
    TextureRegion Use(Entry& entry) const;
    Entry& Store(Key key, Texture2D picture);
    Entry& StoreAlone(Key key, Texture2D picture);
    std::pair<Page*, Vector2Int> FindRoom(Vector2Int size);
    float ShareInUse(const Page& page) const;
    void Forget(const Page& page);

    Batcher& _batcher;
    std::list<Page> _pages;
    std::unordered_map<Key, Entry, KeyHash> _entries;
    std::unordered_map<Key, std::future<Texture2D>, KeyHash> _prepared;  ///< Until the next frame ends.
    bool _preparing = false;
    float _screenScale = 1;   ///< Screen pixels for each pixel of the design screen.
    std::int64_t _frame = 0;  ///< A count of the frames begun.
    double _time = 0;         ///< Unscaled seconds since the start, at the frame's beginning.
    int _rasterized = 0;      ///< A count for this frame.
};

}  // namespace Engine
