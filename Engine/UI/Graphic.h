#pragma once

#include "Engine/Render/Material.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

class Painter;

/// What a canvas draws in an object's rectangle; the object gets one if it has none. Fields: "color", "material".
class Graphic : public Component {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    Material& GetMaterial() { return _material; }
    const Material& GetMaterial() const { return _material; }
    void SetMaterial(const Material& material) { _material = material; }

    RectTransform& GetRectTransform() const { return Owner().GetOrAddComponent<RectTransform>(); }

    /// `color` is its own, as tinted and faded by the objects above it.
    virtual void Draw(Painter& painter, const Rect& rect, Color color) const = 0;

private:
    Color _color;
    Material _material;
};

}  // namespace Engine
