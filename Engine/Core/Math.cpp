/*
 * Reads hex colours and does the engine's rounding, wrapping and angle conversions. The other
 * rounding functions end in TruncateToInt, and DeltaAngle and ToEuler rely on Repeat, so a change
 * to either reaches them too.
 */
#include "Engine/Core/Math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first sign that is no hex digit, so "#12g456" is refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    if (text.size() == 7) {
        // Six digits get an opaque alpha: 0x336699 becomes 0x336699ff, and the same shifts serve
        // both lengths.
        bits = bits << 8 | 0xff;
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

namespace Math {

bool Approximately(float a, float b) {
    constexpr float Smallest = std::numeric_limits<float>::denorm_min();
    // The relative tolerance shrinks to nothing at zero; the denormal floor lets 0 and 0 pass the
    // strict comparison.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Smallest * 8);
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN is caught first, since clamp would let it through and casting it to int is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

float Repeat(float value, float length) {
    if (length <= 0) {
        return 0;
    }
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on the excluded end: -1e-9 wrapped at 360 comes out as 360, and becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    // From 10 to 350, 340 becomes -20.
    return delta > 180 ? delta - 360 : delta;
}

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 radians = glm::radians(degrees);
    const Quaternion aboutZ = glm::angleAxis(radians.z, Vector3(0, 0, 1));
    if (degrees.x == 0 && degrees.y == 0) {
        return aboutZ;
    }
    return glm::angleAxis(radians.y, Vector3(0, 1, 0)) * glm::angleAxis(radians.x, Vector3(1, 0, 0)) * aboutZ;
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine just past 1, where asin gives NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    // Looking straight up or down, y and z turn about one axis; y takes all of it.
    const Vector3 radians = std::abs(sinX) < 0.999999f
                                ? Vector3(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]))
                                : Vector3(std::asin(sinX), std::atan2(-m[0][2], m[0][0]), 0);
    // Without the cut-off, a tiny negative angle would read as nearly 360.
    const auto wrap = [](float angle) { return std::abs(angle) < 1e-6f ? 0 : Repeat(glm::degrees(angle), 360); };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

}  // namespace Math
}  // namespace Engine
