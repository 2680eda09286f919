/*
 * Turns a camera's position and size into the rectangle of the world that it shows, and converts
 * points between that rectangle and the screen. The half height is the size set, or else one
 * fitted to the design screen; the aspect then gives the half width. Enabled cameras sit in the
 * shared stage's list, whose front is the main one.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Core/Screen.h"
#include "Engine/Render/Device.h"
#include "Engine/Render/Stage.h"

namespace Engine {
namespace {

float AspectOf(Vector2Int size) {
    // A side of 0 counts as 1, so that an empty screen does not divide by zero.
    const Vector2 sides = glm::max(size, 1);
    return sides.x / sides.y;
}

Vector2 ScreenSize() {
    return glm::max(Screen::Current().size, 1);
}

}  // namespace

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Base<Component>()
        .Field("size", &Camera::_size)
        .Field("cullingMask", &Camera::_cullingMask)
        .Field("backgroundColor", &Camera::_backgroundColor)
        .Validate(&Camera::Check);
}

Camera& Camera::Main() {
    Camera* camera = FindMain();
    if (!camera) {
        throw std::logic_error("The scene has no enabled camera");
    }
    return *camera;
}

Camera* Camera::FindMain() {
    const auto& cameras = Shared<Stage>().cameras;
    return cameras.empty() ? nullptr : cameras.front();
}

float Camera::OrthographicSize() const {
    return SizeFor(Aspect());
}

void Camera::SetOrthographicSize(float size) {
    // The negated test refuses NaN too.
    if (!(size > 0)) {
        throw std::invalid_argument("A camera's size must be above 0");
    }
    _size = size;
}

float Camera::Aspect() const {
    return AspectOf(Screen::Current().size);
}

Rect Camera::View() const {
    return ViewFor(Screen::Current().size);
}

Rect Camera::ViewFor(Vector2Int size) const {
    const float aspect = AspectOf(size);
    const Vector2 extents = Vector2(aspect, 1) * SizeFor(aspect);
    const Vector2 center = Owner().Position();
    return {center - extents, center + extents};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Rect view = View();
    return {view.min + Vector2(screen) / ScreenSize() * view.Size(), Owner().Position().z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Rect view = View();
    return {(Vector2(world) - view.min) / view.Size() * ScreenSize(), world.z - Owner().Position().z};
}

Texture2D Camera::Render(Vector2Int size) const {
    return Shared<Device>().Render(*this, size);
}

void Camera::OnEnabled() {
    // A camera enabled again joins behind those already listed.
    Shared<Stage>().cameras.push_back(this);
}

void Camera::OnDisabled() {
    std::erase(Shared<Stage>().cameras, this);
}

void Camera::Check() const {
    if (_size && *_size <= 0) {
        throw std::invalid_argument("size must be above 0");
    }
}

float Camera::SizeFor(float aspect) const {
    const Vector2 design = Screen::DesignSize / Screen::PixelsPerUnit / 2.0f;
    // The larger half height wins, so that neither side is cut: with design half extents of 5 by
    // 3, an aspect of 2 gives max(3, 2.5) = 3, and an aspect of 1 gives 5.
    return _size.value_or(std::max(design.y, design.x / aspect));
}

}  // namespace Engine
