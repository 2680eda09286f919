/*
 * Reads anchors and insets from JSON, choosing the form by the kind of value found. A string picks
 * a preset from a list joined from the alignments, each a single point, and the stretching bars.
 */
#include "Engine/UI/Anchors.h"

#include <cstdlib>

namespace Engine {
namespace {

struct Stretch {
    std::string_view name;
    Anchors anchors;
};

constexpr Stretch Stretches[] = {
    {"Stretch", {{0, 0}, {1, 1}}},
    {"StretchTop", {{0, 1}, {1, 1}}},
    {"StretchBottom", {{0, 0}, {1, 0}}},
    {"StretchLeft", {{0, 0}, {0, 1}}},
    {"StretchRight", {{1, 0}, {1, 1}}},
    {"StretchWidth", {{0, 0.5f}, {1, 0.5f}}},
    {"StretchHeight", {{0.5f, 0}, {0.5f, 1}}},
};

Anchors ReadPreset(const JsonReader& reader) {
    std::vector<EnumMember> names;
    std::vector<Anchors> presets;
    // A name's number is its index in `presets`, so both lists must grow together.
    const auto add = [&](std::string_view name, Anchors anchors) {
        names.push_back({name, static_cast<int>(presets.size())});
        presets.push_back(anchors);
    };
    for (const auto& [name, value] : EnumMembers<Alignment>()) {
        const Vector2 point = ToFraction(static_cast<Alignment>(value));
        add(name, {point, point});
    }
    for (const auto& [name, anchors] : Stretches) {
        add(name, anchors);
    }
    return presets.at(reader.AsEnum(names));
}

}  // namespace

Vector2 ToFraction(Alignment alignment) {
    // Relies on `Alignment` listing its places row by row from the top left. `Right` is 5, so row
    // 1 and column 2, which gives (1, 0.5). Rows count downwards but y goes up, hence `2 - row`.
    const auto [row, column] = std::div(static_cast<int>(alignment), 3);
    return Vector2(column, 2 - row) * 0.5f;
}

void Codec<Anchors>::Read(Anchors& value, const JsonReader& reader) {
    if (reader.IsString()) {
        value = ReadPreset(reader);
    } else if (reader.IsArray()) {
        value.min = value.max = ReadValue<Vector2>(reader);
    } else {
        value = {ReadValue<Vector2>(reader.Member("min")), ReadValue<Vector2>(reader.Member("max"))};
    }
}

void Codec<Insets>::Read(Insets& value, const JsonReader& reader) {
    const auto numbers = reader.IsNumber() ? std::vector{reader.AsFloat()} : ReadValue<std::vector<float>>(reader);
    const std::size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4) {
        reader.Fail("expected a number, [sides, top and bottom] or [left, top, right, bottom]");
    }
    // The remainder repeats short lists: [8, 4] uses the indices 0, 1, 0, 1, so left and right are
    // 8, top and bottom 4.
    value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

}  // namespace Engine
