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
    Graphics::FrameStats DrawFrame();
    Texture2D ReadBack() { return _batcher.ReadBack(); }
    Texture2D Render(const Camera& camera, Vector2Int size);

    /// Starts rasterising, on other threads, the pictures that the next frame shows and does not have yet.
    void Prepare();

private:
    GlContext& Context();
    unsigned ScreenFramebuffer(Vector2Int size);
    void Begin(unsigned framebuffer, Vector2Int size, Color background);
    void Gather(Vector2Int size);
    void DrawWorld(const Camera& camera, Vector2Int size);
    void Draw(std::span<const Renderer* const> renderers, Painter& painter, std::uint32_t cullingMask);
    bool ApplyMasks(const Renderer& renderer, Painter& painter);

    GlContext* _context = nullptr;
    Batcher _batcher;
    TextureCache _textures{_batcher};
    DrawOrder _order;
    std::optional<RenderTarget> _offscreen;
    std::vector<const SpriteMask*> _stencilMasks;  ///< What the stencil now holds.
};

}  // namespace Engine
