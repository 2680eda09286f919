#include "Engine/Render/TextureCache.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>

#include "Engine/Core/System.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/GlyphKey.h"
#include "Engine/Render/PictureAnalysis.h"
#include "Engine/Render/PixelLayer.h"
#include "Engine/Render/Sprite.h"

namespace Engine {
namespace {

/// What a hurried frame may spend sending finished pictures to the graphics side.
constexpr double StoreSecondsPerFrame = 0.003;

constexpr int LargestInAtlas = 640 * 640;  // Pixels.
constexpr float LargestRaster = 4096;
constexpr int LargestGlyph = 400;

/// A page that is not drawn from goes after this long, or at once while the cache is over its budget.
constexpr double IdleSeconds = 3;
constexpr std::size_t BudgetBytes = 28 << 20;

/// Whether a picture of that size shares an atlas page, rather than have a texture of its own.
bool FitsAtlas(Vector2Int size) {
    return size.x * size.y <= LargestInAtlas && std::max(size.x, size.y) <= AtlasPages::PageSide / 2;
}

/// The power of two at which to rasterise a sprite that is shown at `zoom` times its designed size.
float StepFor(float zoom) {
    constexpr float MostStretch = 1.15f;  // Not noticeable, and enough for a pulse.
    float step = 1.0f / 8;
    while (step * MostStretch < zoom && step < 8) {
        step *= 2;
    }
    return step;
}

/// Whether a picture of `size` stands in better than one of `than` for one of `wanted`: the least that is at least as
/// large, for it looks the same, or else the largest.
bool Better(float size, float than, float wanted) {
    return (size >= wanted) != (than >= wanted) ? size >= wanted : (size >= wanted) == (size < than);
}

/// About what a picture of that size takes while it is made.
std::size_t RasterBytes(Vector2Int size) {
    return sizeof(Pixel) * static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
}

}  // namespace

TextureCache::TextureCache(Batcher& batcher)
    : _batcher(batcher),
      _queue(Shared<RasterQueue>()),
      _atlas([this] { _batcher.Flush(); }, [this](const Page& page) { Forget(page); }),
      _pending(_queue) {}

/// Done on the worker threads, which spares the main thread its passes over every pixel.
Texture2D TextureCache::Finish(Texture2D picture, Facts& facts) {
    picture = PictureAnalysis::Premultiplied(std::move(picture));
    facts.inAtlas = FitsAtlas(picture.Size());
    if (!facts.inAtlas) {
        facts.opaque = PictureAnalysis::IsOpaque(picture);
        return picture;
    }
    facts.content = PictureAnalysis::ContentOf(picture, true);
    return PictureAnalysis::Extruded(picture);
}

TextureRegion TextureCache::ForSprite(const Sprite& sprite, float scale) {
    if (const Texture2D* texture = sprite.Texture()) {
        if (_preparing) {
            return {};
        }
        const Key key{sprite.Id(), 0};
        Entry* entry = Find(key);
        if (!entry) {
            entry = &StoreAlone(key, *texture);
            entry->content = PictureAnalysis::ContentOf(*texture, false);
            entry->opaque = PictureAnalysis::IsOpaque(*texture);
        }
        return Use(*entry);
    }
    const float largest = LargestRaster / std::max(sprite.PixelSize().x, sprite.PixelSize().y);
    const float rasterScale = std::min(_screenScale * StepFor(scale / _screenScale), largest);
    const Key key{sprite.Id(), std::bit_cast<std::uint32_t>(rasterScale)};
    if (Entry* entry = Find(key)) {
        if (_preparing) {
            return {};
        }
        KeepShown(key, Graphics::PictureShown::Whole);
        return Use(*entry);
    }
    if (_pending.HasFailed(key)) {
        return {};
    }
    Entry* entry = Ready(key, [&] {
        const Vector2Int size = sprite.SizeAt(rasterScale);
        if (_preparing && !_preparingAhead && FitsAtlas(size)) {
            _atlas.NotePrepared(static_cast<std::int64_t>(size.x + 2) * (size.y + 2));
        }
        auto facts = std::make_shared<Facts>();
        auto job = [job = sprite.RasterizeJob(size, _queue), facts] { return Finish(job(), *facts); };
        return Pictures::Started{_queue.Add(std::move(job), _preparingAhead ? RasterQueue::Later : RasterQueue::Now),
                                 facts, RasterBytes(size)};
    });
    if (_preparing) {
        return {};
    }
    if (entry) {
        KeepShown(key, Graphics::PictureShown::Whole);
        return Use(*entry);
    }
    return Late(key.picture, rasterScale);
}

void TextureCache::PrepareAsDesigned(const Sprite& sprite) {
    if (!sprite.Texture()) {
        ForSprite(sprite, _screenScale);
    }
}

void TextureCache::BeginScene() {
    // The atlas pages start afresh in a scene's first frame, which waits for its pictures all the same, so that a page
    // full of the last scene's leftovers need not be restarted in a frame of play, with what it shows.
    _batcher.Flush();
    _sceneFrame = _frame;
    for (Page& page : _pages) {
        page.kept = false;
    }
    _atlas.RestartAll(_frame);
    for (auto& [key, entry] : _entries) {
        entry.kept = false;
    }
    // What was prepared in case the last scene showed it belongs to that scene: taken in now, it would be kept with
    // this one, page and all.
    _pending.BeginScene();
}

TextureCache::Pictures::Asking TextureCache::HowItAsks() const {
    if (_preparing) {
        return _preparingAhead ? Pictures::Ahead : Pictures::Soon;
    }
    if (!_hurried) {
        return Pictures::Waiting;
    }
    return MayStore() ? Pictures::IfReady : Pictures::Soon;
}

template <class Start>
TextureCache::Entry* TextureCache::Ready(Key key, Start start) {
    auto taken = _pending.Want(key, HowItAsks(), start);
    return taken ? &StoreTaken(key, std::move(*taken)) : nullptr;
}

TextureCache::Entry& TextureCache::StoreTaken(Key key, Pictures::Taken taken) {
    const auto begin = std::chrono::steady_clock::now();
    Entry& entry = StoreFinished(key, std::move(taken.picture), *taken.facts);
    entry.box = taken.facts->box;
    _storeSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    return entry;
}

void TextureCache::TakeReady() {
    if (!_hurried) {
        return;
    }
    // What was prepared ahead only in a frame that has shown all it wanted, which need not wait for these.
    _pending.TakeEnded(
        _lateBefore == 0, [this] { return MayStore(); },
        [this](Key key, Pictures::Taken taken, bool ahead) {
            Entry& entry = StoreTaken(key, std::move(taken));
            if (ahead) {
                entry.kept = entry.page->kept = true;
            } else {
                entry.lastFrame = _frame - 1;  // As the frame that wanted it would have.
            }
        });
}

void TextureCache::WaitForLate() {
    _pending.WaitForWanted();
    _late = 0;
    _seenLate = 0;
    _shown.clear();  // The frame is gathered again.
}

TextureRegion TextureCache::ForLayer(const PixelLayer& layer) {
    if (_preparing) {
        return {};
    }
    const Key key{layer.Id(), 0};
    const auto changed = layer.TakeChanges();
    Entry* entry = Find(key);
    if (!entry) {
        return Use(StoreAlone(key, layer.Picture()));
    }
    if (changed) {
        const Vector2Int corner = changed->min;
        entry->page->texture->Write(layer.Picture().Cropped(corner, changed->Size()), corner);
    }
    return Use(*entry);
}

TextureRegion TextureCache::White() {
    if (_preparing) {
        return {};
    }
    const Key key{0, 0};
    Entry* entry = Find(key);
    return Use(entry ? *entry : Store(key, Texture2D({1, 1}, {255, 255, 255, 255})));
}

TextureCache::Glyph TextureCache::ForGlyph(char32_t character, float pixelSize, float outline) {
    constexpr float StepsPerDoubling = 3;
    const float stepped = std::exp2(std::ceil(std::log2(pixelSize) * StepsPerDoubling) / StepsPerDoubling);
    const int size = std::clamp(Math::RoundToInt(stepped), 8, LargestGlyph);
    const int width = outline > 0 ? std::clamp(Math::RoundToInt(outline * static_cast<float>(size)), 1, size) : 0;

    const Key key{0, GlyphKey{character, size, width}.Packed()};
    Entry* entry = Find(key);
    if (!entry && _pending.HasFailed(key)) {
        return {};
    }
    if (!entry) {
        entry = Ready(key, [&] {
            auto facts = std::make_shared<Facts>();
            auto job = [job = Font::Current().RasterizeJob(character, size, width), facts] {
                auto [picture, ink] = job();
                facts->box = ink;
                return Finish(std::move(picture), *facts);
            };
            // The glyph's ink with its outline, and a margin round it.
            const int side = size + 2 * width + 4;
            return Pictures::Started{
                _queue.Add(std::move(job), _preparingAhead ? RasterQueue::Later : RasterQueue::Now), facts,
                RasterBytes({side, side})};
        });
    }
    if (_preparing) {
        return {};
    }
    if (entry) {
        KeepShown(key, Graphics::PictureShown::Whole);
        return {Use(*entry), entry->box};
    }
    return LateGlyph(key);
}

void TextureCache::BeginFrame() {
    const Vector2 scales = Vector2(glm::max(Screen::Current().size, 1)) / Screen::DesignSize;
    _screenScale = std::min(scales.x, scales.y);
    _time = Time::UnscaledNow();
    _rasterized = 0;
    _lateBefore = std::exchange(_late, 0);
    _seenLate = 0;
    _shown.clear();
    _storeSeconds = 0;
    ++_frame;
    _pending.BeginFrame();
}

void TextureCache::EndFrame() {
    _pending.EndFrame();
    for (std::list<Page>* pages : {&_atlas.Pages(), &_pages}) {
        for (auto page = pages->begin(); page != pages->end();) {
            if (!page->kept && page->lastFrame != _frame &&
                (_time - page->lastTime > IdleSeconds || Bytes() > BudgetBytes)) {
                Forget(*page);
                page = pages->erase(page);
            } else {
                ++page;
            }
        }
    }
}

std::size_t TextureCache::Bytes() const {
    std::size_t bytes = _pending.DroppedBytes();
    for (const std::list<Page>* pages : {&_atlas.Pages(), &_pages}) {
        for (const Page& page : *pages) {
            bytes += page.texture->Bytes();
        }
    }
    return bytes;
}

TextureCache::Entry* TextureCache::Find(Key key) {
    const auto entry = _entries.find(key);
    return entry == _entries.end() ? nullptr : &entry->second;
}

TextureRegion TextureCache::Use(Entry& entry) const {
    entry.lastFrame = entry.page->lastFrame = _frame;
    entry.page->lastTime = _time;
    const Vector2 size(entry.page->texture->Size());
    return {
        entry.page->texture->Name(), {entry.pixels.min / size, entry.pixels.max / size}, entry.content, entry.opaque};
}

void TextureCache::KeepShown(Key key, Graphics::PictureShown::How how) {
    if (_keepShown) {
        const float size = key.picture == 0 ? static_cast<float>(GlyphKey::Unpacked(key.variant).size)
                                            : std::bit_cast<float>(static_cast<std::uint32_t>(key.variant));
        KeepShown(key, size, how);
    }
}

void TextureCache::KeepShown(Key key, float size, Graphics::PictureShown::How how) {
    if (_keepShown) {
        const GlyphKey glyph = key.picture == 0 ? GlyphKey::Unpacked(key.variant) : GlyphKey{};
        _shown.push_back({_drawing, key.picture, glyph.character, glyph.outline != 0, size, how});
    }
}

void TextureCache::CountLate(float size, float wanted, bool found) {
    ++_late;
    _seenLate += found && size >= wanted ? 0 : 1;
}

/// The size of the picture that best stands in for the one wanted, if there is one.
TextureRegion TextureCache::Late(std::uint64_t picture, float scale) {
    Entry* best = nullptr;
    float bestScale = 0;
    for (auto& [key, entry] : _entries) {
        const float entryScale = std::bit_cast<float>(static_cast<std::uint32_t>(key.variant));
        if (key.picture == picture && (!best || Better(entryScale, bestScale, scale))) {
            best = &entry;
            bestScale = entryScale;
        }
    }
    CountLate(bestScale, scale, best != nullptr);
    KeepShown({picture, 0}, scale,
              !best               ? Graphics::PictureShown::Missing
              : bestScale < scale ? Graphics::PictureShown::Smaller
                                  : Graphics::PictureShown::Whole);
    return best ? Use(*best) : TextureRegion();
}

/// The same character at the nearest size, with or without an outline as wanted.
TextureCache::Glyph TextureCache::LateGlyph(Key key) {
    const GlyphKey wanted = GlyphKey::Unpacked(key.variant);
    Entry* best = nullptr;
    int bestSize = 0;
    for (auto& [other, entry] : _entries) {
        if (other.picture != 0) {
            continue;
        }
        const GlyphKey candidate = GlyphKey::Unpacked(other.variant);
        if (candidate.character == wanted.character && (candidate.outline != 0) == (wanted.outline != 0) &&
            (!best || Better(static_cast<float>(candidate.size), static_cast<float>(bestSize),
                             static_cast<float>(wanted.size)))) {
            best = &entry;
            bestSize = candidate.size;
        }
    }
    CountLate(static_cast<float>(bestSize), static_cast<float>(wanted.size), best != nullptr);
    KeepShown(key, !best                    ? Graphics::PictureShown::Missing
                   : bestSize < wanted.size ? Graphics::PictureShown::Smaller
                                            : Graphics::PictureShown::Whole);
    return best ? Glyph{Use(*best), best->box} : Glyph{};
}

bool TextureCache::MayStore() const {
    return !_hurried || _takeAllReady || _storeSeconds < StoreSecondsPerFrame;
}

TextureCache::Entry& TextureCache::Store(Key key, Texture2D picture) {
    Facts facts;
    Texture2D finished = Finish(std::move(picture), facts);
    return StoreFinished(key, std::move(finished), facts);
}

TextureCache::Entry& TextureCache::StoreFinished(Key key, Texture2D picture, const Facts& facts) {
    if (!facts.inAtlas) {
        Entry& entry = StoreAlone(key, std::move(picture), true);
        entry.opaque = facts.opaque;
        return entry;
    }
    // A frame that waits for its pictures waits for what it shows of a page started afresh, too; a frame in play would
    // leave that out until it is rasterised again.
    const auto [page, corner] = _atlas.FindRoom(picture.Size(), _frame, [this](const Page& page) {
        return AtlasPages::Use{_hurried && HoldsShown(page), ShareInUse(page)};
    });
    const Vector2Int size = picture.Size() - 2;
    page->texture->Write(std::move(picture), corner, 0, true);
    ++_rasterized;
    const Vector2 min = corner + 1;
    Entry& entry = _entries[key] = {page, {min, min + Vector2(size)}};
    entry.content = facts.content;
    return entry;
}

TextureCache::Entry& TextureCache::StoreAlone(Key key, Texture2D picture, bool premultiplied) {
    // One background replaces another without both being held at once; never one still shown, such as the screen
    // under a full-screen panel of the same size, which would then replace this one in its turn.
    const auto replaced = std::ranges::find_if(
        _pages, [&](const Page& it) { return !it.kept && !MayBeShown(it) && it.texture->Size() == picture.Size(); });
    if (replaced != _pages.end() && Bytes() + replaced->texture->Bytes() > BudgetBytes) {
        Forget(*replaced);
        _pages.erase(replaced);
    }
    Page& page = _pages.emplace_back(picture.Size(), false, 1 + static_cast<int>(picture.MipMaps().size()));
    for (int level = 1; const Texture2D& mipMap : picture.MipMaps()) {
        page.texture->Write(mipMap, {0, 0}, level++);
    }
    const Vector2 size(picture.Size());
    page.texture->Write(std::move(picture), {0, 0}, 0, premultiplied);
    ++_rasterized;
    return _entries[key] = {&page, {{0, 0}, size}};
}

void TextureCache::MakeRoomAhead() {
    _atlas.GrowAhead();
}

/// A frame that has not drawn yet, or not all it draws, draws again what the frame before drew, unless a scene began.
bool TextureCache::MayBeShown(const Page& page) const {
    return page.lastFrame == _frame || (page.lastFrame == _frame - 1 && _sceneFrame != _frame);
}

bool TextureCache::HoldsShown(const Page& page) const {
    return std::ranges::any_of(
        _entries, [&](const auto& item) { return item.second.page == &page && item.second.lastFrame >= _frame - 1; });
}

float TextureCache::ShareInUse(const Page& page) const {
    float used = 0;
    float stored = 0;
    for (const auto& [key, entry] : _entries) {
        if (entry.page == &page) {
            const float area = entry.pixels.Size().x * entry.pixels.Size().y;
            stored += area;
            // What the last frame drew counts, so that a frame that has not drawn yet keeps it too.
            used += entry.lastFrame >= _frame - 1 || entry.kept ? area : 0;
        }
    }
    return stored > 0 ? used / stored : 0;
}

void TextureCache::Forget(const Page& page) {
    std::erase_if(_entries, [&](const auto& item) { return item.second.page == &page; });
}

}  // namespace Engine
