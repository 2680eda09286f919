/*
 * Lays out words for a rectangle and, where asked to, fits the rectangle to the words. Changes of
 * content go through OnContentChanged, which drops the cached layout and resizes the rectangle
 * along the fitted axes. Layout makes the glyphs again only when they are next asked for, and Draw
 * paints what it returns.
 */
#include "Engine/UI/Text.h"

#include "Engine/Input/Handlers.h"
#include "Engine/Render/Painter.h"

namespace Engine {

void Text::Describe(TypeBuilder<Text>& type) {
    type.Base<Graphic>()
        .Field("text", &Text::_text)
        .Field("fontSize", &Text::_fontSize)
        .Field("alignment", &Text::_alignment)
        .Field("outlineWidth", &Text::_outlineWidth)
        .Field("outlineColor", &Text::_outlineColor)
        .Field("lineSpacing", &Text::_lineSpacing)
        .Field("wrap", &Text::_wrap)
        .Field("shrink", &Text::_shrink)
        .Field("richText", &Text::_richText)
        .Field("fitWidth", &Text::_fitWidth)
        .Field("fitHeight", &Text::_fitHeight);
}

void Text::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        OnContentChanged();
    }
}

void Text::SetRichText(bool richText) {
    _richText = richText;
    OnContentChanged();
}

const TextLayout& Text::Layout() const {
    const Rect box = GetRectTransform().LocalRect();
    if (!_layout || box != _layoutBox) {
        _layoutBox = box;
        _layout = TextLayout::Of(_text, Style(), box);
        // Effects alter the cached layout itself, so they run once for each new layout and not at
        // every draw.
        Handlers<ITextEffect>(Owner()).ForEachEnabled([&](ITextEffect& effect) { effect.OnTextLaidOut(*_layout); });
    }
    return *_layout;
}

void Text::Draw(Painter& painter, const Rect&, Color color) const {
    painter.DrawText(Layout(), color);
}

void Text::OnCreated() {
    if (GetRectTransform().IsUnsized()) {
        _fitWidth = _fitHeight = true;
    }
    OnContentChanged();
}

void Text::OnRectChanged() {
    // Only here does the needed size hang on the rectangle, as the width decides the wrapping.
    // Setting the height calls this hook again, until the size stays the same.
    if (_fitHeight && !_fitWidth) {
        OnContentChanged();
    }
}

TextStyle Text::Style() const {
    // The values run row by row, three to a row: 5 is row 1, column 2.
    const auto [row, column] = std::div(static_cast<int>(_alignment), 3);
    // A rectangle that follows the words leaves them nothing to shrink for.
    const bool shrinks = _shrink && !_fitWidth && !_fitHeight;
    return {.fontSize = _fontSize,
            .minFontSize = shrinks ? std::optional(_fontSize / 2) : std::nullopt,
            .alignment = static_cast<TextAlignment>(column),
            .verticalAlignment = static_cast<VerticalAlignment>(row),
            .wrap = _wrap && !_fitWidth,
            .richText = _richText,
            .lineSpacing = _lineSpacing,
            .outlineWidth = _outlineWidth,
            .outlineColor = _outlineColor};
}

void Text::OnContentChanged() {
    InvalidateLayout();
    if (_fitWidth || _fitHeight) {
        RectTransform& rect = GetRectTransform();
        // Measured apart from Layout, so that effects have no say in the size.
        const Vector2 needed = TextLayout::Of(_text, Style(), rect.LocalRect()).size;
        // Takes the needed size only where fitted: 300 by 80 that needs 250 by 120 becomes 300 by
        // 120 with `_fitHeight` alone.
        rect.SetSize(glm::mix(rect.Size(), needed, glm::bvec2(_fitWidth, _fitHeight)));
    }
}

}  // namespace Engine
