#pragma once

#include <cstdint>
#include <optional>

#include "Engine/Render/Texture2D.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// An upright orthographic view of the world, centred on its object and looking towards greater z. It sees every
/// depth. The first enabled camera clears the screen, and later ones draw over it.
class Camera : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The first enabled camera. Without one, `Main` throws and `FindMain` answers null.
    static Camera& Main();
    static Camera* FindMain();

    /// Half the view's height in world units. Until it is set, just enough to show the whole design screen.
    float OrthographicSize() const;
    void SetOrthographicSize(float size);

    /// The screen's width divided by its height.
    float Aspect() const;

    /// The part of the world on the screen.
    Rect View() const;

    /// A screen point is pixels from the bottom left; its z is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToWorldPoint(Vector2 screen) const { return ScreenToWorldPoint(Vector3(screen, 0)); }
    Vector3 WorldToScreenPoint(Vector3 world) const;

    /// A bit for each object layer that it sees.
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }

    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }

    /// Displaces the picture only, so that a shake does not disturb what the finger is dragging.
    Vector2 ShakeOffset() const { return _shakeOffset; }
    void SetShakeOffset(Vector2 offset) { _shakeOffset = offset; }

    /// Draws what it sees, enabled or not, into a render target of that size and reads that back.
    Texture2D Render(Vector2Int size) const;

    /// The part of the world that it shows on a target of that size.
    Rect ViewFor(Vector2Int size) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Check() const;
    float SizeFor(float aspect) const;

    std::optional<float> _size;
    std::uint32_t _cullingMask = ~0u;  ///< One bit for each layer that it shows.
    Color _backgroundColor{0, 0, 0, 1};
    Vector2 _shakeOffset{0};  ///< World units.
};

}  // namespace Engine
