/*
 * Lays text out once and uses that layout both to draw and to measure. It is built on first use
 * and kept until the text changes. Glyph corners stay in design pixels, so drawing and bounds each
 * convert them to world units by PixelsPerUnit.
 */
#include "Engine/Render/WorldText.h"

#include <glm/ext/matrix_transform.hpp>

#include "Engine/Core/Screen.h"
#include "Engine/Render/Geometry.h"
#include "Engine/Render/Painter.h"

namespace Engine {

void WorldText::Describe(TypeBuilder<WorldText>& type) {
    type.Base<Renderer>()
        .Field("text", &WorldText::_text)
        .Field("color", &WorldText::_color)
        .Field("fontSize", &WorldText::_fontSize)
        .Field("alignment", &WorldText::_alignment)
        .Field("outlineWidth", &WorldText::_outlineWidth)
        .Field("outlineColor", &WorldText::_outlineColor)
        .Field("width", &WorldText::_width);
}

void WorldText::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        _layout.reset();
    }
}

void WorldText::Draw(Painter& painter) const {
    painter.SetTransform(glm::scale(Owner().LocalToWorld(), Vector3(1 / Screen::PixelsPerUnit)));
    painter.DrawText(Layout(), _color);
}

Rect WorldText::LocalBounds() const {
    std::optional<Rect> bounds;
    for (const GlyphQuad& glyph : Layout().glyphs) {
        // Corner 0 gives the minimum and corner 2 the maximum, so the outline widens the box on
        // both sides.
        const Rect box{(glyph.corners[0] - _outlineWidth) / Screen::PixelsPerUnit,
                       (glyph.corners[2] + _outlineWidth) / Screen::PixelsPerUnit};
        bounds = Geometry::Union(bounds.value_or(box), box);
    }
    // A text without glyphs has no box to join and gets a default Rect.
    return bounds.value_or(Rect());
}

const TextLayout& WorldText::Layout() const {
    if (!_layout) {
        const TextStyle style{.fontSize = _fontSize,
                              .alignment = _alignment,
                              .outlineWidth = _outlineWidth,
                              .outlineColor = _outlineColor};
        // A width of 200 spans x from -100 to 100, which keeps the text centred on its object.
        _layout = TextLayout::Of(_text, style, {{-_width / 2, 0}, {_width / 2, 0}});
    }
    return *_layout;
}

}  // namespace Engine
