#include "Engine/Render/Device.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Geometry.h"
#include "Engine/Render/GlContext.h"
#include "Engine/Render/Painter.h"
#include "Engine/Render/SpriteMask.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/World.h"

namespace Engine {
namespace {

/// Errs towards yes for a renderer that does not tell its bounds.
bool MayOverlap(const SpriteMask& mask, const Renderer& renderer) {
    using namespace Geometry;
    const Rect bounds = renderer.LocalBounds();
    return IsEmpty(bounds) ||
           !IsEmpty(Intersection(Transformed(mask.GetSprite()->LocalRect(), mask.Owner().LocalToWorld()),
                                 Transformed(bounds, renderer.Owner().LocalToWorld())));
}

/// Whether it is drawn in the screen's pixels: it is an overlay or lies below one.
bool InOverlay(const Renderer& renderer) {
    for (const SceneObject* object = &renderer.Owner(); object; object = object->Parent()) {
        const auto* own = object->GetComponent<Renderer>();
        if (own && own->IsOverlay()) {
            return true;
        }
    }
    return false;
}

}  // namespace

Graphics::FrameStats Device::DrawFrame(bool complete) {
    Presented();  // If the last frame was not shown, what was to wait for it is done now.
    const std::uint64_t scene = Shared<World>().ScenesLoaded();
    const bool newScene = std::exchange(_sceneDrawn, scene) != scene;
    const bool redraw = std::exchange(_redrawDue, false) || complete;
    complete = complete || _waitForPictures || newScene;
    const Vector2Int size = glm::max(Screen::Current().size, 1);
    const Camera* main = Camera::FindMain();
    const Color background = main ? main->BackgroundColor().WithAlpha(1) : Color{0, 0, 0, 1};
    const unsigned framebuffer = ScreenFramebuffer(size);
    Begin(framebuffer, size, background);
    if (newScene) {
        _textures.BeginScene();
    }
    _textures.SetHurried(!complete);
    _textures.TakeReady();
    Gather(size);
    if (complete) {
        Complete(framebuffer, size, background, [&] { Gather(size); });
    }
    const bool drawn = _batcher.FlushFrame(redraw);
    const int late = _textures.SeenLateThisFrame();
    if (newScene && !_waitForPictures) {
        _aheadDue = size;
    }
    _textures.EndFrame();
    if (complete) {
        // A frame on the screen is shown first: a scene's first frame, above all the game's, is not held up by it.
        _roomAheadDue = true;
    }
    if (!Context().ShownWindow()) {
        Presented();
    }
    return {_batcher.DrawCalls(), _batcher.Quads(), _textures.RasterizedThisFrame(), late, _textures.Bytes(), drawn};
}

/// Starts rasterising what the scene's hidden objects and hidden UI would show if they were drawn now, and every sprite
/// that the scene's files name, as designed, so that what a scene shows later, also in templates and dialogs, is at
/// hand when it does.
void Device::PrepareAhead(Vector2Int size) {
    const TextureCache::Preparing preparing(_textures, TextureCache::Preparing::Later);
    for (const auto& sprite : Resources::NotedFiles<Sprite>()) {
        _textures.PrepareAsDesigned(*sprite);
    }
    const Camera* main = Camera::FindMain();
    if (!main) {
        return;
    }
    Painter world(_batcher, _textures, main->ViewFor(size), size);
    Painter overlay(_batcher, _textures, {Vector2(0), size}, size);
    for (SceneObject* root : Shared<World>().Roots()) {
        for (const Renderer* renderer : root->GetComponentsInChildren<Renderer>(true)) {
            // An overlay that is shown, such as a canvas, may hold hidden parts.
            if (!renderer->IsActiveAndEnabled() || renderer->IsOverlay()) {
                Painter& painter = InOverlay(*renderer) ? overlay : world;
                Log::Guard([&] {
                    painter.SetTransform(renderer->Owner().LocalToWorld());
                    painter.SetMaterial(renderer->GetMaterial());
                    renderer->Draw(painter);
                });
            }
        }
    }
    _batcher.Discard();
}

Texture2D Device::Render(const Camera& camera, Vector2Int size) {
    Context();
    const RenderTarget target(size);
    Begin(target.Framebuffer(), size, camera.BackgroundColor());
    _textures.SetHurried(false);
    DrawWorld(camera, size);
    Complete(target.Framebuffer(), size, camera.BackgroundColor(), [&] { DrawWorld(camera, size); });
    Texture2D picture = ReadBack();
    _textures.EndFrame();
    _textures.MakeRoomAhead();
    return picture;
}

template <class Gathering>
void Device::Complete(unsigned framebuffer, Vector2Int size, Color background, Gathering gather) {
    if (_textures.LateThisFrame() > 0) {
        _textures.WaitForLate();
        _batcher.Begin(framebuffer, size, background);
        gather();
    }
}

void Device::Presented() {
    // Those pictures are started after the frame, so that their threads do not draw it out.
    if (const auto size = std::exchange(_aheadDue, std::nullopt)) {
        PrepareAhead(*size);
    }
    if (std::exchange(_roomAheadDue, false)) {
        _textures.MakeRoomAhead();
    }
    _batcher.BuildProgramsLeft();
}

void Device::Prepare() {
    _order.Sort(Shared<Stage>());
    _textures.BeginFrame();
    {
        const TextureCache::Preparing preparing(_textures);
        Gather(glm::max(Screen::Current().size, 1));
    }
    _batcher.Discard();
}

GlContext& Device::Context() {
    if (!_context) {
        _context = &Shared<GlContext>();
        _context->EnsureOpen();
    }
    return *_context;
}

unsigned Device::ScreenFramebuffer(Vector2Int size) {
    if (Context().ShownWindow()) {
        return 0;
    }
    if (!_offscreen || _offscreen->Size() != size) {
        _offscreen.emplace(size);
    }
    return _offscreen->Framebuffer();
}

void Device::Begin(unsigned framebuffer, Vector2Int size, Color background) {
    Context();
    _order.Sort(Shared<Stage>());
    _textures.BeginFrame();
    _batcher.Begin(framebuffer, size, background);
}

/// Everything in the frame, in order: each camera's world, then the overlays.
void Device::Gather(Vector2Int size) {
    for (const Camera* camera : Shared<Stage>().cameras) {
        DrawWorld(*camera, size);
    }
    Painter painter(_batcher, _textures, {Vector2(0), size}, size);
    Draw(_order.Overlays(), painter, ~0u);
}

void Device::DrawWorld(const Camera& camera, Vector2Int size) {
    const Rect view = camera.ViewFor(size);
    Painter painter(_batcher, _textures, {view.min + camera.ShakeOffset(), view.max + camera.ShakeOffset()}, size);
    Draw(_order.World(), painter, camera.CullingMask());
}

void Device::Draw(std::span<const Renderer* const> renderers, Painter& painter, std::uint32_t cullingMask) {
    _stencilMasks.clear();
    for (const Renderer* renderer : renderers) {
        if ((cullingMask >> renderer->Owner().Layer() & 1) == 0) {
            continue;
        }
        Log::Guard([&] {
            _textures.SetDrawing(renderer);
            if (ApplyMasks(*renderer, painter)) {
                painter.SetTransform(renderer->Owner().LocalToWorld());
                painter.SetMaterial(renderer->GetMaterial());
                renderer->Draw(painter);
            }
        });
    }
}

/// Sets the stencil up for the renderer. False when nothing of it can show.
bool Device::ApplyMasks(const Renderer& renderer, Painter& painter) {
    Batcher::Stencil& stencil = _batcher.NextState().stencil;
    stencil = Batcher::Stencil::Off;
    if (renderer.GetMaskInteraction() == MaskInteraction::None) {
        return true;
    }
    const bool inside = renderer.GetMaskInteraction() == MaskInteraction::VisibleInsideMask;
    auto masks = _order.MasksFor(renderer);
    if (std::ranges::none_of(masks, [&](const SpriteMask* mask) { return MayOverlap(*mask, renderer); })) {
        return !inside;
    }
    if (masks != _stencilMasks) {
        _batcher.NewStencil();
        stencil = Batcher::Stencil::Write;
        painter.SetMaterial({});
        for (const SpriteMask* mask : masks) {
            painter.SetTransform(mask->Owner().LocalToWorld());
            painter.DrawSprite(mask->GetSprite().get(), mask->GetSprite()->LocalRect(), {});
        }
        _stencilMasks = std::move(masks);
    }
    stencil = inside ? Batcher::Stencil::Inside : Batcher::Stencil::Outside;
    return true;
}

}  // namespace Engine
