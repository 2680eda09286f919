#pragma once

#include <optional>
#include <span>

#include "Engine/Render/Batcher.h"
#include "Engine/Render/DrawOrder.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/TextureCache.h"

namespace Engine {

class GlContext;

/// The graphics side of an application. Reached through `Graphics` and `Camera`; it opens the context when something is
/// first drawn.
class Device {
public:
    /// A complete frame waits for every picture it shows, and is drawn even if it is the same as the last. Any other
    /// frame that is the same as the last, in the same target, is not drawn: the target still shows it.
    Graphics::FrameStats DrawFrame(bool complete = false);
    /// The next frame is drawn even if it is the same as the last, as when the window's pixels were lost.
    void RedrawNext() { _redrawDue = true; }
    Texture2D ReadBack() { return _batcher.ReadBack(); }
    Pixel ReadPixel(Vector2Int at) { return _batcher.ReadPixel(at); }
    Texture2D Render(const Camera& camera, Vector2Int size);

    /// Starts rasterising, on other threads, the pictures that the next frame shows and does not have yet.
    void Prepare();

    void SetWaitForPictures(bool wait) { _waitForPictures = wait; }

    TextureCache& Textures() { return _textures; }

    /// The frame drawn is on the screen: what could wait for that is done.
    void Presented();

private:
    GlContext& Context();
    unsigned ScreenFramebuffer(Vector2Int size);
    void Begin(unsigned framebuffer, Vector2Int size, Color background);
    void Gather(Vector2Int size);
    void PrepareAhead(Vector2Int size);
    /// Waits for the late pictures and gathers again, if any were late.
    template <class Gathering>
    void Complete(unsigned framebuffer, Vector2Int size, Color background, Gathering gather);
    void DrawWorld(const Camera& camera, Vector2Int size);
    void Draw(std::span<const Renderer* const> renderers, Painter& painter, std::uint32_t cullingMask);
    bool ApplyMasks(const Renderer& renderer, Painter& painter);

    GlContext* _context = nullptr;
    Batcher _batcher;
    TextureCache _textures{_batcher};
    DrawOrder _order;
    std::optional<RenderTarget> _offscreen;
    std::vector<const SpriteMask*> _stencilMasks;  ///< What the stencil now holds.
    bool _waitForPictures = true;
    bool _redrawDue = false;
    bool _roomAheadDue = false;  ///< The texture cache is to grow its pages ahead once the frame is shown.
    /// The screen's size in pixels, when what a new scene may show later is to be prepared once its first frame is
    /// shown.
    std::optional<Vector2Int> _aheadDue;
    std::uint64_t _sceneDrawn = ~std::uint64_t{0};  ///< The scene of the last frame, by its count of scenes loaded.
};

}  // namespace Engine
