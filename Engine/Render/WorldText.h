#pragma once

#include <optional>
#include <string>

#include "Engine/Render/Renderer.h"
#include "Engine/Render/TextLayout.h"

namespace Engine {

/// A text among the sprites, centred on its object. Fields: "text", "color", "fontSize", "alignment", "outlineWidth",
/// "outlineColor" and "width" (at which it wraps). Lengths are pixels of the design screen, as in pictures.
class WorldText : public Renderer {
public:
    static void Describe(TypeBuilder<WorldText>& type);

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    void Draw(Painter& painter) const override;
    Rect LocalBounds() const override;

private:
    const TextLayout& Layout() const;

    std::string _text;
    Color _color;
    float _fontSize = 64;  ///< Pixels of the design screen.
    TextAlignment _alignment = TextAlignment::Center;
    float _outlineWidth = 0;  ///< Pixels of the design screen.
    Color _outlineColor{0, 0, 0, 1};
    float _width = 0;  ///< Pixels of the design screen at which it wraps; 0 never wraps.
    mutable std::optional<TextLayout> _layout;
};

}  // namespace Engine
