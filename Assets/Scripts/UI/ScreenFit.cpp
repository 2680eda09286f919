/*
 * Adapts the camera, the canvas scale and the control area to the shape of the screen. Phone or
 * tablet is decided by `App::Utils::GetDeviceType`, from the screen's proportions. The camera and
 * the control area follow later changes of the screen, while the canvas is set once, at its
 * creation.
 */
#include "Assets/Scripts/UI/ScreenFit.h"

#include "Assets/Scripts/Utils/AppUtils.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectTransform.h"

using namespace Engine;
using Zorvane::ViewportHandler;

void MyCamera::Describe(TypeBuilder<MyCamera>& type) {
    type.Base<Component>().Field("unitsSize", &MyCamera::unitsSize).Field("constraint", &MyCamera::constraint);
}

void MyCamera::OnUpdate() {
    if (_fittedScreen != Screen::Current().size) {
        Fit();
    }
}

void MyCamera::Fit() {
    // Noted before the early return, so that a tablet is not fitted again at every update.
    _fittedScreen = Screen::Current().size;
    // Once a handler is there, fitting goes on even if the window turns tablet-shaped.
    if (!GetComponent<ViewportHandler>() && App::Utils::GetDeviceType() == App::ENUM_Device_Type::Tablet) {
        return;
    }
    auto& viewport = Owner().GetOrAddComponent<ViewportHandler>();
    viewport.SetUnitsSize(unitsSize);
    viewport.SetConstraint(constraint);

    // A window can be given any shape, and a squat one must still show the whole height, as the canvases do.
    constexpr float DesignHalfHeight = Screen::DesignSize.y / Screen::PixelsPerUnit / 2;
    Camera& camera = RequireComponent<Camera>();
    camera.SetOrthographicSize(std::max(camera.OrthographicSize(), DesignHalfHeight));
}

void MyCanvas::OnCreated() {
    if (App::Utils::GetDeviceType() == App::ENUM_Device_Type::Tablet) {
        RequireComponent<CanvasScaler>().SetMatch(1);
    }
}

void DesignArea::Describe(TypeBuilder<DesignArea>& type) {
    type.Base<Component>();
}

void DesignArea::Fit() {
    const Screen& screen = Screen::Current();
    const auto* canvas = Owner().GetComponentInParent<Canvas>();
    if (!canvas || screen.size.x < 1 || screen.size.y < 1) {
        return;
    }
    const Vector2 size(screen.size);
    const float halfBand = Screen::DesignSize.y * canvas->ScaleFactor() / 2;
    Rect area = screen.SafeArea();
    // On a screen 2400 pixels high with a half band of 960, a full-height area is cut to
    // 240..2160, which gives the anchors 0.1 and 0.9.
    area.min.y = std::max(area.min.y, size.y / 2 - halfBand);
    area.max.y = std::min(area.max.y, size.y / 2 + halfBand);
    if (area.min.x < 0 || area.min.y < 0 || area.max.x <= area.min.x || area.max.y <= area.min.y) {
        return;
    }
    auto& rect = RequireComponent<RectTransform>();
    // This runs at every update, so the anchors are written only when they change.
    if (rect.AnchorMin() != area.min / size || rect.AnchorMax() != area.max / size) {
        rect.SetAnchors(area.min / size, area.max / size);
    }
}
