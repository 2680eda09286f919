#pragma once

#include <optional>
#include <span>

#include "Engine/Render/Batcher.h"
#include "Engine/Render/DrawOrder.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/TextureCache.h"

namespace Engine {

class GlContext;

/// The graphics side of an application, made when something is first drawn. Reached through `Graphics` and `Camera`.
class Device {
public:
    Device();

    Graphics::FrameStats DrawFrame();
    Texture2D ReadBack() { return _batcher.ReadBack(); }
    Texture2D Render(const Camera& camera, Vector2Int size);

private:
    unsigned ScreenFramebuffer(Vector2Int size);
    void Begin(unsigned framebuffer, Vector2Int size, Color background);
    void DrawWorld(const Camera& camera, Vector2Int size);
    void Draw(std::span<const Renderer* const> renderers, Painter& painter, std::uint32_t cullingMask);
    bool ApplyMasks(const Renderer& renderer, Painter& painter);

    GlContext& _context;
    Batcher _batcher;
    TextureCache _textures{_batcher};
    DrawOrder _order;
    std::optional<RenderTarget> _offscreen;
    std::vector<const SpriteMask*> _stencilMasks;  ///< What the stencil now holds.
};

}  // namespace Engine
