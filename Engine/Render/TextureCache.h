#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Engine/Render/AtlasPages.h"
#include "Engine/Render/Batcher.h"
#include "Engine/Render/GpuTexture.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/PendingPictures.h"
#include "Engine/Render/RasterQueue.h"
#include "Engine/Render/TexturePage.h"

namespace Engine {

class PixelLayer;
class Renderer;
class Sprite;

/// Rasterises pictures on other threads when they are first drawn, and keeps them while they are in use. All but the
/// largest share atlas pages, so that a frame takes few draw calls. A region is good until the cache is next asked for
/// one.
///
/// A picture that is not ready yet is late: the frame shows another size of it, or nothing. Whoever draws may then wait
/// for the late ones and draw the frame again. A larger size shown in its place looks the same, so only a smaller one
/// or none is seen late.
class TextureCache {
public:
    struct Glyph {
        TextureRegion region;
        Rect box;  ///< In ems from the pen.
    };

    /// Made before the application's rasterising queue is, the cache is gone before the queue.
    explicit TextureCache(Batcher& batcher);

    /// `scale` is target pixels for each of the sprite's. Sizes come in steps, so that a tween needs only a few.
    TextureRegion ForSprite(const Sprite& sprite, float scale);
    TextureRegion ForLayer(const PixelLayer& layer);
    TextureRegion White();

    /// `outline` is in ems.
    Glyph ForGlyph(char32_t character, float pixelSize, float outline);

    void BeginFrame();
    /// Frees what has not been drawn for a while.
    void EndFrame();
    /// Grows, before it is needed, an atlas page that is over half full. It takes a while, so it is for the end of a
    /// frame that may take long, such as a scene's first, or for after that frame is on the screen.
    void MakeRoomAhead();

    /// While it lasts, the cache prepares: a sprite that is not at hand starts rasterising on another thread, for the
    /// next frame to take, and every region is empty, so that nothing may be drawn and nothing needs the graphics side.
    /// Preparing ahead, the pictures asked for are ones that may be shown later: they are kept in mind until they are
    /// ready, and hurried frames take them into the cache as time allows.
    class Preparing {
    public:
        enum For { Next, Later };

        explicit Preparing(TextureCache& cache, For when = Next) : _cache(cache) {
            _cache._preparing = true;
            _cache._preparingAhead = when == Later;
        }
        Preparing(const Preparing&) = delete;
        ~Preparing() { _cache._preparing = _cache._preparingAhead = false; }

    private:
        TextureCache& _cache;
    };

    /// While hurried, a frame takes only as many finished pictures as it can send to the graphics side in a few
    /// milliseconds; the others stay late until the next.
    void SetHurried(bool hurried) { _hurried = hurried; }
    /// While on, a hurried frame takes every finished picture all the same, however long that takes.
    void SetTakeAllReady(bool all) { _takeAllReady = all; }

    /// While hurried, takes in what has become ready since the last frame, as far as the frame's time allows: what the
    /// last frame wanted, and then, if it had nothing late, what was prepared ahead. It is for the frame's start,
    /// before anything is drawn: a software rasteriser finishes what it is drawing from a texture before it is written
    /// to.
    void TakeReady();

    /// Waits for what has been late so far this frame.
    void WaitForLate();

    bool IsPreparingAhead() const { return _preparingAhead; }

    /// While preparing ahead, starts the sprite at the size it has when shown as designed, on a screen of this size.
    void PrepareAsDesigned(const Sprite& sprite);

    /// What was prepared ahead is kept while its scene lasts, even if it is not drawn. A new scene lets it go, and
    /// starts the atlas pages afresh. What is still rasterising for the last scene goes too, unless the new one's first
    /// frame wants it.
    void BeginScene();

    /// Waits for what this frame has wanted and is not ready yet; it is taken in as usual.
    void WaitForWanted() const { _pending.WaitForWanted(); }

    /// While on, the frame keeps how it showed each picture that it asked for, from the next on.
    void KeepShown(bool keep) {
        _keepShown = keep;
        _shown.clear();
    }
    /// What asks for the pictures from now on, for those kept.
    void SetDrawing(const Renderer* renderer) { _drawing = renderer; }
    const std::vector<Graphics::PictureShown>& Shown() const { return _shown; }

    int RasterizedThisFrame() const { return _rasterized; }
    int LateThisFrame() const { return _late; }
    /// Of those, the ones shown at a smaller size or not at all.
    int SeenLateThisFrame() const { return _seenLate; }
    /// Of its textures, and of the pictures it has dropped that are still being rasterised.
    std::size_t Bytes() const;

private:
    using Page = TexturePage;

    using Key = PictureKey;

    struct Entry {
        Page* page;
        Rect pixels;                 ///< Pixels of the page that it covers.
        Rect box;                    ///< A glyph's, in ems from the pen.
        std::int64_t lastFrame = 0;  ///< The frame in which it was last drawn.
        /// The share of the picture outside which it is clear, as in `TextureRegion`.
        Rect content{{0, 0}, {1, 1}};
        bool kept = false;    ///< Prepared ahead for the scene, and kept while it lasts.
        bool opaque = false;  ///< A picture of its own that no texel of shows through; never a layer's, which changes.
    };

    /// What is learnt of a picture as it is made ready to be sent to the graphics side.
    struct Facts {
        bool inAtlas = false;          ///< It has its edge pixels repeated all round, for an atlas page.
        Rect content{{0, 0}, {1, 1}};  ///< Of an atlas's picture without its repeated edges, as in `Entry`.
        bool opaque = false;           ///< Of a picture of its own, as in `Entry`.
        Rect box;                      ///< A glyph's, in ems from the pen.
    };

    Entry* Find(Key key);
    using Pictures = PendingPictures<Facts>;
    /// How this frame asks for a picture that is not at hand.
    Pictures::Asking HowItAsks() const;
    /// Its entry once its picture is ready and this frame takes it; `start` begins the picture unless it has begun.
    template <class Start>
    Entry* Ready(Key key, Start start);
    Entry& StoreTaken(Key key, Pictures::Taken taken);
    TextureRegion Use(Entry& entry) const;
    TextureRegion Late(std::uint64_t picture, float scale);
    Glyph LateGlyph(Key key);
    /// Whether a picture of `size` shown for one of `wanted` is seen late.
    void CountLate(float size, float wanted, bool found);
    /// Keeps how the picture was shown, if kept.
    void KeepShown(Key key, Graphics::PictureShown::How how);
    void KeepShown(Key key, float size, Graphics::PictureShown::How how);
    bool MayStore() const;
    /// Premultiplies it, learns what the cache needs to know of it, and repeats its edges if it goes in an atlas.
    static Texture2D Finish(Texture2D picture, Facts& facts);
    Entry& Store(Key key, Texture2D picture);
    /// Takes a picture made ready by `Finish`.
    Entry& StoreFinished(Key key, Texture2D picture, const Facts& facts);
    Entry& StoreAlone(Key key, Texture2D picture, bool premultiplied = false);
    /// Whether this frame may show what is on the page.
    bool MayBeShown(const Page& page) const;
    /// Whether it holds what this frame or the last drew.
    bool HoldsShown(const Page& page) const;
    float ShareInUse(const Page& page) const;
    void Forget(const Page& page);

    Batcher& _batcher;
    RasterQueue& _queue;
    AtlasPages _atlas;
    std::list<Page> _pages;  ///< Of single pictures.
    std::unordered_map<Key, Entry, PictureKeyHash> _entries;
    Pictures _pending;
    bool _preparing = false;
    bool _hurried = false;
    bool _preparingAhead = false;
    double _storeSeconds = 0;       ///< Seconds spent this frame taking finished pictures in, while hurried.
    float _screenScale = 1;         ///< Screen pixels for each pixel of the design screen.
    std::int64_t _frame = 0;        ///< A count of the frames begun.
    std::int64_t _sceneFrame = -1;  ///< The frame in which the scene began.
    double _time = 0;               ///< Unscaled seconds since the start, at the frame's beginning.
    int _rasterized = 0;            ///< A count for this frame.
    int _late = 0;                  ///< A count for this frame: pictures wanted that were not ready.
    int _lateBefore = 0;            ///< The count for the frame before.
    int _seenLate = 0;              ///< A count for this frame: of those, the ones shown smaller or not at all.
    bool _takeAllReady = false;
    bool _keepShown = false;
    const Renderer* _drawing = nullptr;
    std::vector<Graphics::PictureShown> _shown;  ///< This frame's, while kept.
};

}  // namespace Engine
