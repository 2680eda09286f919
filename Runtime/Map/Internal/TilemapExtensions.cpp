#include "Runtime/Map/Internal/TilemapExtensions.h"

using namespace Engine;

namespace Zorvane::Internal::TilemapExtensions {
namespace {

/// The first line that has data, walking from `first` to `last` by `step`; `first` when none has.
int FindLine(const PaintedMap& map, bool (*hasData)(const PaintedMap&, int), int first, int last, int step) {
    for (int line = first; step > 0 ? line <= last : line >= last; line += step) {
        if (hasData(map, line)) {
            return line;
        }
    }
    return first;
}

}  // namespace

bool HasData(const PaintedMap& map, int x, int y) {
    return !Tile::Decode(map.GetTileData(x, y)).isEmpty;
}

bool CheckColumnHasData(const PaintedMap& map, int x) {
    for (int y = map.Min().y; y <= map.Max().y; ++y) {
        if (HasData(map, x, y)) {
            return true;
        }
    }
    return false;
}

bool CheckRowHasData(const PaintedMap& map, int y) {
    for (int x = map.Min().x; x <= map.Max().x; ++x) {
        if (HasData(map, x, y)) {
            return true;
        }
    }
    return false;
}

int GetTrimmedMinX(const PaintedMap& map) {
    return FindLine(map, CheckColumnHasData, map.Min().x, map.Max().x, 1);
}

int GetTrimmedMaxX(const PaintedMap& map) {
    return FindLine(map, CheckColumnHasData, map.Max().x, map.Min().x, -1);
}

int GetTrimmedMinY(const PaintedMap& map) {
    return FindLine(map, CheckRowHasData, map.Min().y, map.Max().y, 1);
}

int GetTrimmedMaxY(const PaintedMap& map) {
    return FindLine(map, CheckRowHasData, map.Max().y, map.Min().y, -1);
}

}  // namespace Zorvane::Internal::TilemapExtensions
