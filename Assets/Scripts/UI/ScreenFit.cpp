#include "Assets/Scripts/UI/ScreenFit.h"

#include "Assets/Scripts/Utils/AppUtils.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/CanvasScaler.h"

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
    _fittedScreen = Screen::Current().size;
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
