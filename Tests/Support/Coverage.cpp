/*
 * Lists what a frame shows as boxes on the screen, from back to front, and finds things that lie
 * over others. DrawnFromBackToFront sorts the stage and passes each renderer to Add, which walks a
 * canvas object by object or measures a single world renderer with BoxOf. Invisible and empty
 * things are dropped on the way. The two checks at the end rely on the order of the list alone:
 * whatever comes later is drawn on top.
 */
#include "Tests/Support/Coverage.h"

#include <fmt/format.h>

#include "Engine/Core/System.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawOrder.h"
#include "Engine/Render/Geometry.h"
#include "Engine/Render/SpriteMask.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Stage.h"
#include "Engine/Render/WorldText.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"

using namespace Engine;

namespace {

// Builds the path from the root down, with no slash in front of the root's name.
std::string PathOf(const SceneObject& object) {
    return object.Parent() ? fmt::format("{}/{}", PathOf(*object.Parent()), object.Name()) : object.Name();
}

/// The ink of a text of a canvas, on the screen.
Rect InkOf(const Text& text) {
    // Starts from the first corner and not from a default Rect, which would pull the origin into
    // the box. A text without glyphs gives the default.
    std::optional<Rect> ink;
    for (const GlyphQuad& glyph : text.Layout().glyphs) {
        for (const Vector2 corner : glyph.corners) {
            const Vector2 point(text.Owner().TransformPoint(Vector3(corner, 0)));
            ink = Geometry::Union(ink.value_or(Rect{point, point}), Rect{point, point});
        }
    }
    return ink.value_or(Rect());
}

/// The box round a sprite's solid parts, as shares of its rectangle from the bottom left; empty when it has none.
Rect SolidShare(const Sprite& sprite) {
    const Rect whole = sprite.LocalRect();
    std::optional<Rect> solid;
    for (const auto& island : sprite.Outline()) {
        for (const Vector2 point : island) {
            solid = Geometry::Union(solid.value_or(Rect{point, point}), Rect{point, point});
        }
    }
    // The second test also keeps the division below from dividing by a zero width or height.
    if (!solid || Geometry::IsEmpty(whole)) {
        return {};
    }
    // A sprite from (-5, -5) to (5, 5) that is solid from (-3, -5) to (5, 0) gives the shares
    // (0.2, 0) to (1, 0.5).
    return {(solid->min - whole.min) / whole.Size(), (solid->max - whole.min) / whole.Size()};
}

// Turns shares back into points: (0.2, 0) to (1, 0.5) of a 200 x 100 rectangle at the origin is
// (40, 0) to (200, 50).
Rect PartOf(const Rect& rect, const Rect& share) {
    return {Geometry::PointIn(rect, share.min), Geometry::PointIn(rect, share.max)};
}

Rect Around(Vector2 center, Vector2 size) {
    return {center - size * 0.5f, center + size * 0.5f};
}

/// Where an image's picture is solid, in its object's space; a sliced or tiled one fills its rectangle.
Rect SolidPartOf(const Image& image, const Rect& rect) {
    const Sprite* sprite = image.GetSprite().get();
    // An image without a sprite is a plain block of colour.
    if (!sprite) {
        return rect;
    }
    // One scale for each axis. A 50 x 50 sprite in a 200 x 100 rectangle gives 4 and 2: Fit takes
    // the smaller and draws 100 x 100 in the middle, Cover takes the larger and cuts its 200 x 200
    // down to the rectangle.
    const Vector2 scales = rect.Size() / sprite->PixelSize();
    switch (image.GetMode()) {
        case Image::Mode::Stretch: {
            const auto [left, bottom, right, top] = sprite->Border();
            // A border on one side is enough to make the picture sliced.
            const bool sliced = left + bottom + right + top > 0;
            return sliced ? rect : PartOf(rect, SolidShare(*sprite));
        }
        case Image::Mode::Fit:
            return PartOf(Around(rect.Center(), sprite->PixelSize() * std::min(scales.x, scales.y)),
                          SolidShare(*sprite));
        case Image::Mode::Cover:
            return Geometry::Intersection(
                rect,
                PartOf(Around(rect.Center(), sprite->PixelSize() * std::max(scales.x, scales.y)), SolidShare(*sprite)));
        case Image::Mode::Tile:
            return rect;
    }
    return rect;
}

/// What a canvas draws under `object`, parents first, leaving out hidden and see-through parts and nested canvases,
/// which have a place of their own.
void Walk(const SceneObject& object, float alpha, std::optional<Rect> clip, std::vector<Drawn>& drawn) {
    // Fading multiplies down the tree: a group at 0.5 inside another at 0.5 leaves 0.25. A
    // disabled group changes nothing.
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->IsEnabled()) {
        alpha *= group->Alpha();
    }
    // Nothing below can be visible either, so the whole branch is left out.
    if (alpha <= 0) {
        return;
    }
    // Every entry of a canvas goes through here, so the clip and the test for emptiness hold for
    // all kinds of graphics.
    const auto add = [&](Rect box, std::string text, float opacity) {
        if (clip) {
            box = Geometry::Intersection(box, *clip);
        }
        if (!Geometry::IsEmpty(box)) {
            drawn.push_back({PathOf(object), box, std::move(text), opacity, true});
        }
    };
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        for (const Graphic* graphic : object.GetComponents<Graphic>()) {
            const float opacity = graphic->GetColor().a * alpha;
            if (!graphic->IsEnabled() || opacity <= 0) {
                // Skips this graphic only; the children are still visited, since a graphic's own
                // colour does not fade them.
                continue;
            }
            if (const auto* text = dynamic_cast<const Text*>(graphic)) {
                if (!text->GetText().empty()) {
                    add(InkOf(*text), text->GetText(), opacity);
                }
            } else if (const auto* image = dynamic_cast<const Image*>(graphic)) {
                // A partly filled image counts with its whole solid box.
                if (image->FillAmount() > 0) {
                    add(Geometry::Transformed(SolidPartOf(*image, rect->LocalRect()), object.LocalToWorld()), {},
                        opacity);
                }
            } else {
                // Other graphics have no known ink, so their whole rectangle counts.
                add(rect->ScreenBounds(), {}, opacity);
            }
        }
        // Comes after the object's own graphics, so the clip cuts only the children. Nested clips
        // narrow each other, and as `clip` is passed by value, siblings are not affected.
        if (const auto* cut = object.GetComponent<RectClip>(); cut && cut->IsEnabled()) {
            clip = Geometry::Intersection(clip.value_or(rect->ScreenBounds()), rect->ScreenBounds());
        }
    }
    for (int index = 0; index < object.ChildCount(); ++index) {
        // A nested canvas is a renderer in the draw order, so walking it here as well would list
        // its parts twice.
        if (const SceneObject& child = object.Child(index); child.IsActive() && !child.GetComponent<Canvas>()) {
            Walk(child, alpha, clip, drawn);
        }
    }
}

/// What a sprite among the world's covers, on the screen; one that shows only inside masks no more than they do.
std::optional<Rect> BoxOf(const Renderer& renderer, const DrawOrder& order, const Camera* camera) {
    const auto toScreen = [&](const Rect& world) {
        // Without a camera the coordinates are screen pixels already.
        if (!camera) {
            return world;
        }
        const Vector2 a(camera->WorldToScreenPoint(Vector3(world.min, 0)));
        const Vector2 b(camera->WorldToScreenPoint(Vector3(world.max, 0)));
        // Sorts the two corners again, as the projection need not keep the smaller one first.
        return Rect{glm::min(a, b), glm::max(a, b)};
    };
    Rect local = renderer.LocalBounds();
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer)) {
        // Relies on Add having turned away sprite renderers that have no sprite.
        local = PartOf(local, SolidShare(*sprite->GetSprite()));
    }
    Rect box = toScreen(Geometry::Transformed(local, renderer.Owner().LocalToWorld()));
    // Masks narrow the box only for this setting. Their boxes are joined into one, so masks over 0
    // to 10 and 20 to 30 count as 0 to 30, gap included.
    if (renderer.GetMaskInteraction() == MaskInteraction::VisibleInsideMask) {
        std::optional<Rect> shown;
        for (const SpriteMask* mask : order.MasksFor(renderer)) {
            const Rect maskBox =
                toScreen(Geometry::Transformed(mask->GetSprite()->LocalRect(), mask->Owner().LocalToWorld()));
            shown = Geometry::Union(shown.value_or(maskBox), maskBox);
        }
        // Visible only inside masks, and no mask applies: nothing shows.
        if (!shown) {
            return std::nullopt;
        }
        box = Geometry::Intersection(box, *shown);
    }
    if (Geometry::IsEmpty(box)) {
        return std::nullopt;
    }
    return box;
}

void Add(const Renderer& renderer, const DrawOrder& order, const Camera* camera, std::vector<Drawn>& drawn) {
    // A canvas adds an entry for each of its parts and none for itself. It starts fully opaque and
    // without a clip.
    if (const auto* canvas = dynamic_cast<const Canvas*>(&renderer)) {
        Walk(canvas->Owner(), 1, std::nullopt, drawn);
        return;
    }
    // Has to come before BoxOf, which reads the sprite without checking it.
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer);
        sprite && (!sprite->GetSprite() || sprite->GetColor().a <= 0)) {
        return;
    }
    const auto* text = dynamic_cast<const WorldText*>(&renderer);
    if (text && (text->Text().empty() || text->GetColor().a <= 0)) {
        return;
    }
    if (const auto box = BoxOf(renderer, order, camera)) {
        const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer);
        // A renderer that is neither a sprite nor a text counts as opaque.
        const float alpha = sprite ? sprite->GetColor().a : text ? text->GetColor().a : 1;
        drawn.push_back({PathOf(renderer.Owner()), *box, text ? text->Text() : std::string(), alpha});
    }
}

/// As opaque as a dialog's shade.
constexpr float Hiding = 0.74f;

// Boxes that only touch do not overlap: 0 to 10 and 10 to 20 share an edge but no area.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string Edges(const Rect& box) {
    return fmt::format("{:.0f} {:.0f} {:.0f} {:.0f}", box.min.x, box.min.y, box.max.x, box.max.y);
}

// Shared edges are allowed here, so a box holds another of the same size and place.
bool Holds(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

}  // namespace

std::vector<Drawn> DrawnFromBackToFront() {
    DrawOrder order;
    order.Sort(Shared<Stage>());
    std::vector<Drawn> drawn;
    const Camera& camera = Camera::Main();
    for (const Renderer* renderer : order.World()) {
        // The shift binds tighter than the `&`: with mask 5, layer 2 gives 5 >> 2 = 1 and is
        // drawn, while layer 1 gives 2, whose lowest bit is 0, and is skipped.
        if ((camera.CullingMask() >> renderer->Owner().Layer() & 1) != 0) {
            Add(*renderer, order, &camera, drawn);
        }
    }
    // Overlays come last because they lie over the whole world, and they get no camera.
    for (const Renderer* renderer : order.Overlays()) {
        Add(*renderer, order, nullptr, drawn);
    }
    return drawn;
}

std::vector<std::string> TextsCoveredInPart(const std::vector<Drawn>& drawn) {
    std::vector<std::string> covered;
    for (auto text = drawn.begin(); text != drawn.end(); ++text) {
        if (text->text.empty()) {
            continue;
        }
        // Collected for each text apart, because a later cover can cancel them. If a button cuts a
        // text and a shade of 0.8 then covers that text whole, the button's entry is dropped and
        // nothing is reported.
        std::vector<std::string> found;
        for (auto above = text + 1; above != drawn.end(); ++above) {
            // Tested before the overlap, since a box that holds the text overlaps it too. A faint
            // one that holds it whole is neither reported nor ends the search.
            if (Holds(above->box, text->box)) {
                if (above->alpha >= Hiding) {
                    found.clear();  // Nothing of it shows, nor of what lies on it.
                    break;
                }
            } else if (Overlap(above->box, text->box)) {
                // Opacity plays no part here: even a faint edge across the text is reported.
                found.push_back(fmt::format("\"{}\" ({}, at {}) under {} (at {})", text->text, text->name,
                                            Edges(text->box), above->name, Edges(above->box)));
            }
        }
        covered.insert(covered.end(), found.begin(), found.end());
    }
    return covered;
}

std::vector<std::string> UnderACanvas(const std::vector<Drawn>& drawn,
                                      const std::function<bool(const Drawn&)>& counts) {
    std::vector<std::string> covered;
    for (auto shown = drawn.begin(); shown != drawn.end(); ++shown) {
        if (!counts(*shown)) {
            continue;
        }
        // Gives one line for each pair, so a thing under three labels appears three times. Unlike
        // with the texts, being covered whole counts too, and nothing hides an earlier find.
        for (auto above = shown + 1; above != drawn.end(); ++above) {
            if (above->onCanvas && Overlap(shown->box, above->box)) {
                covered.push_back(fmt::format("{} (at {}) under {} (at {})", shown->name, Edges(shown->box),
                                              above->name, Edges(above->box)));
            }
        }
    }
    return covered;
}
