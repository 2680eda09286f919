/*
 * Draws a tree of UI depth first and keeps its root fitted to the screen. Draw hands each object a
 * copy of the transform and tint gathered above it, so a change reaches what is below but not its
 * siblings. The walk stops at nested canvases, which are renderers with an order of their own.
 * Size, position and scale are set on the outermost canvas only.
 */
#include "Engine/UI/Canvas.h"

#include <glm/ext/matrix_transform.hpp>

#include "Engine/Render/Camera.h"
#include "Engine/Render/Painter.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/UISystem.h"

namespace Engine {
namespace {

/// Below any order that a sprite has.
constexpr int BackdropOrder = -1'000'000;

/// What an object's drawing takes over from the objects above it.
struct Inherited {
    // Applied after an object's own LocalToWorld, which yields screen pixels. It starts as the
    // identity for an overlay.
    Matrix4 screenToTarget{1};
    Color tint;
};

/// Lays the screen over the main camera's picture.
Matrix4 ScreenToWorld() {
    // With a view of 16 by 9 units on a 1920 by 1080 screen the scale is 1/120, so pixel (960,
    // 540) lands 8 and 4.5 units from the view's corner.
    const Camera& camera = Camera::Main();
    const Rect view = camera.ViewFor(Screen::Current().size);
    const Vector2 scale = view.Size() / Vector2(Screen::Current().size);
    return glm::scale(glm::translate(Matrix4(1), Vector3(view.min + camera.ShakeOffset(), 0)), Vector3(scale, 1));
}

// The shift keeps the centre in place: for a centre at 100 and a scale of 0.9, 100 * 0.1 + 100 *
// 0.9 is 100 again.
Matrix4 ScaleAbout(Vector2 center, float scale) {
    return glm::scale(glm::translate(Matrix4(1), Vector3(center * (1 - scale), 0)), Vector3(scale));
}

void DrawTree(Painter& painter, const SceneObject& object, Inherited inherited) {
    if (const auto* group = GetEnabled<CanvasGroup>(object)) {
        inherited.tint.a *= group->Alpha();
    }
    // While preparing ahead, the walk also visits what is faded out, inactive or disabled.
    const bool hiddenToo = painter.IsPreparingAhead();
    if (inherited.tint.a <= 0 && !hiddenToo) {
        return;
    }
    const auto* rect = object.GetComponent<RectTransform>();
    const bool clips = rect && GetEnabled<RectClip>(object);
    if (rect) {
        // Changes the inherited values before anything is drawn, so the button's own graphics and
        // all below it are tinted and shrink together about its centre.
        if (const auto* button = GetEnabled<Button>(object)) {
            inherited.tint = inherited.tint * button->DrawnTint();
            inherited.screenToTarget *= ScaleAbout(rect->ScreenBounds().Center(), button->DrawnScale());
        }
        painter.SetTransform(inherited.screenToTarget * object.LocalToWorld());
        for (const Graphic* graphic : object.GetComponents<Graphic>()) {
            if (graphic->IsEnabled() || hiddenToo) {
                painter.SetMaterial(graphic->GetMaterial());
                graphic->Draw(painter, rect->LocalRect(), graphic->GetColor() * inherited.tint);
            }
        }
    }

    // Pushed before a child replaces the transform set above, since the rectangle is in this
    // object's own space.
    if (clips) {
        painter.PushClip(rect->LocalRect());
    }
    for (int index = 0; index < object.ChildCount(); ++index) {
        if (const SceneObject& child = object.Child(index);
            (child.IsActive() || hiddenToo) && !child.GetComponent<Canvas>()) {
            DrawTree(painter, child, inherited);
        }
    }
    if (clips) {
        painter.PopClip();
    }
}

}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Base<Renderer>().Field("order", &Canvas::_order).Field("behindWorld", &Canvas::_behindWorld);
}

// A backdrop of order 3 sorts at -999,997: still below the sprites, and in order among the
// backdrops.
void Canvas::SetOrder(int order) {
    _order = order;
    SetSortingOrder(_behindWorld ? BackdropOrder + order : order);
}

// A nested canvas takes the factor of the outermost one, so a scaler on the nested one has no
// effect.
float Canvas::ScaleFactor() const {
    if (const Canvas* outer = Outer()) {
        return outer->ScaleFactor();
    }
    const auto* scaler = GetEnabled<CanvasScaler>(Owner());
    return scaler ? scaler->ScaleFactor() : 1;
}

void Canvas::FitScreen() {
    if (Outer()) {
        return;
    }
    // On a 1920 by 1080 screen with a scale of 1.5 the canvas is 1280 by 720 units, which the
    // scale brings back to the full screen.
    const Vector2 screen = Screen::Current().size;
    const float scale = ScaleFactor();
    Owner().SetLocalScale(Vector3(scale));
    Owner().SetPosition({screen * 0.5f, 0});
    Owner().GetOrAddComponent<RectTransform>().SetSize(screen / scale);
}

void Canvas::Draw(Painter& painter) const {
    DrawTree(painter, Owner(), {.screenToTarget = _behindWorld ? ScreenToWorld() : Matrix4(1)});
}

void Canvas::OnCreated() {
    // The template writes the field directly, so the sorting order still has to be derived from
    // it.
    SetOrder(_order);
    FitScreen();
}

void Canvas::OnEnabled() {
    Renderer::OnEnabled();
    Shared<UISystem>().Add(*this);
    FitScreen();
}

void Canvas::OnDisabled() {
    Renderer::OnDisabled();
    Shared<UISystem>().Remove(*this);
}

// Starts at the parent, so that a canvas does not find itself.
Canvas* Canvas::Outer() const {
    const SceneObject* parent = Owner().Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

}  // namespace Engine
