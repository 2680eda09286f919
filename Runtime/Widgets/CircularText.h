#pragma once

#include "Engine/UI/Text.h"

namespace Zorvane {

/// Bends the UI text on its object clockwise along a circle, whose top is the text's origin.
class CircularText : public Engine::Component, public Engine::ITextEffect {
public:
    /// Takes a glyph, whose baseline middle is at the origin, to its place on the circle.
    struct GlyphPlacement {
        Engine::Matrix4 matrix{1};
        float leftOffset = 0;   ///< The text's units: how far its left edge is then raised.
        float rightOffset = 0;  ///< The text's units: how far its right edge is then raised.
    };

    static void Describe(Engine::TypeBuilder<CircularText>& type);

    float PositionRadius() const { return _radius; }
    void SetPositionRadius(float radius);

    /// Whether glyphs stay upright and are sheared onto the circle, instead of being turned along it.
    bool AlignText() const { return _alignText; }
    void SetAlignText(bool align);

    void UpdateTextCurve(Engine::TextLayout& layout) const;
    GlyphPlacement ComputeTransformationMatrix(float left, float right, float baseline) const;

    /// The cosine and sine of the angle that an x comes to, measured clockwise from the right.
    static Engine::Vector2 CalculateVector(float x, float radius);

    void OnTextLaidOut(Engine::TextLayout& layout) override { UpdateTextCurve(layout); }

protected:
    void OnEnabled() override { OnCurvePropertyChanged(); }
    void OnDisabled() override { OnCurvePropertyChanged(); }

private:
    void OnCurvePropertyChanged() const;

    float _radius = 10;  ///< Canvas units.
    bool _alignText = true;
};

}  // namespace Zorvane
