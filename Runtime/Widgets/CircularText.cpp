/*
 * Moves the corners of glyphs that were laid out on a straight line, so that the line bends round
 * a circle. For each glyph, UpdateTextCurve gets a placement from ComputeTransformationMatrix,
 * which uses CalculateVector to turn an x into a point on the circle. Changing a property, or
 * enabling or disabling the component, only invalidates the layout of the Text on the same object;
 * the bending is done in OnTextLaidOut.
 */
#include "Runtime/Widgets/CircularText.h"

#include <glm/ext/matrix_transform.hpp>

#include <cmath>

using namespace Engine;

namespace Zorvane {

void CircularText::Describe(TypeBuilder<CircularText>& type) {
    type.Base<Component>().Field("_radius", &CircularText::_radius).Field("_alignText", &CircularText::_alignText);
}

void CircularText::SetPositionRadius(float radius) {
    _radius = radius;
    OnCurvePropertyChanged();
}

void CircularText::SetAlignText(bool align) {
    _alignText = align;
    OnCurvePropertyChanged();
}

// The corners are overwritten, so the layout must come in flat: a second run on it would bend it
// again.
void CircularText::UpdateTextCurve(TextLayout& layout) const {
    for (GlyphQuad& glyph : layout.glyphs) {
        auto& [bottomLeft, topLeft, topRight, bottomRight] = glyph.corners;
        // The names above refer to the corners themselves, so the origin and the placement must be
        // taken before the loop moves them.
        const Vector2 origin((bottomLeft.x + topRight.x) / 2, glyph.baseline);
        const GlyphPlacement placement = ComputeTransformationMatrix(bottomLeft.x, topRight.x, glyph.baseline);
        for (Vector2& corner : glyph.corners) {
            corner = placement.matrix * glm::vec4(corner - origin, 0, 1);
        }
        bottomLeft.y += placement.leftOffset;
        topLeft.y += placement.leftOffset;
        topRight.y += placement.rightOffset;
        bottomRight.y += placement.rightOffset;
    }
}

CircularText::GlyphPlacement CircularText::ComputeTransformationMatrix(float left, float right, float baseline) const {
    // Raised text lies on a wider circle with the same centre.
    const float radius = _radius + baseline;
    const Vector2 middle = CalculateVector((left + right) / 2, radius);
    // The centre is _radius below the text's origin. At x = 0 the middle is (0, -1), which gives
    // the height radius - _radius, just the baseline, so the top of the curve stays where the flat
    // text was.
    const Matrix4 move = glm::translate(Matrix4(1), {radius * middle.x, -radius * middle.y - _radius, 0});
    if (!_alignText) {
        // At the top, atan2 gives minus a quarter turn and the whole comes to 0, so the glyph
        // stands upright. A quarter of the way round it is turned 90 degrees clockwise.
        return {glm::rotate(move, -std::atan2(middle.y, middle.x) - glm::half_pi<float>(), {0, 0, 1})};
    }
    // Each offset is the height of the circle at that edge less its height at the glyph's middle,
    // so both edges end up at the circle's height.
    return {move, radius * (middle.y - CalculateVector(left, radius).y),
            radius * (middle.y - CalculateVector(right, radius).y)};
}

Vector2 CircularText::CalculateVector(float x, float radius) {
    // The x is a length along the arc, so x / radius is an angle in radians, and the quarter turn
    // puts x = 0 at the top. At radius 10, an x of 5 lies 0.5 radians past it. A radius of 0 would
    // divide by zero, so it counts as the top.
    const float angle = (radius == 0 ? 0 : x / radius) - glm::half_pi<float>();
    return {std::cos(angle), std::sin(angle)};
}

void CircularText::OnCurvePropertyChanged() const {
    RequireComponent<Text>().InvalidateLayout();
}

}  // namespace Zorvane
