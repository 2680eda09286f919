#pragma once

#include <optional>
#include <string>

#include "Engine/Render/TextLayout.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

/// For a component that moves the glyphs of the `Text` on its object, each time that has been laid out afresh.
class ITextEffect {
public:
    virtual ~ITextEffect() = default;

    virtual void OnTextLaidOut(TextLayout& layout) = 0;
};

/// Words in a rectangle. They wrap, and shrink to as little as half their size before they overflow it.
///
///     "Text": {"text": "Play", "fontSize": 64, "alignment": "Left", "outlineWidth": 7, "outlineColor": "#4a2545"}
///
/// "wrap", "shrink" and "richText" (<color=#rrggbb> tags) can be switched off, and there is a "lineSpacing". With
/// "fitWidth" or "fitHeight" the rectangle follows the words instead, as it does both ways when it has no size.
class Text : public Graphic, public IRectChangeHandler {
public:
    static void Describe(TypeBuilder<Text>& type);

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    void SetRichText(bool richText);

    /// The glyphs in the object's space, as they are drawn.
    const TextLayout& Layout() const;
    /// Has the text laid out afresh when it is next needed.
    void InvalidateLayout() { _layout.reset(); }

    void Draw(Painter& painter, const Rect& rect, Color color) const override;
    void OnRectChanged() override;

protected:
    void OnCreated() override;

private:
    TextStyle Style() const;
    void OnContentChanged();

    std::string _text;
    float _fontSize = 56;  ///< Canvas units.
    Alignment _alignment = Alignment::Center;
    float _outlineWidth = 0;  ///< Canvas units.
    Color _outlineColor{0, 0, 0, 1};
    float _lineSpacing = 1;  ///< A factor on the font's line height.
    bool _wrap = true;
    bool _shrink = true;
    bool _richText = true;
    bool _fitWidth = false;
    bool _fitHeight = false;
    mutable std::optional<TextLayout> _layout;
    mutable Rect _layoutBox;  ///< Canvas units: the box that `_layout` was made for.
};

}  // namespace Engine
