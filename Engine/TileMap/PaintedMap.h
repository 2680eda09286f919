#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

/// What one cell of a painted map holds. A tile is flipped first and then turned.
struct Tile {
    static constexpr int MaxTileId = 0xffff;
    static constexpr int MaxBrushId = 0xfff;

    /// The raw value of a cell that holds nothing.
    static constexpr std::uint32_t None = 0xffffffff;

    int tileId = 0;   ///< Its index in its tileset.
    int brushId = 0;  ///< Shared by the tiles that are pieces of one kind of thing; 0 for none.
    bool isEmpty = false;
    bool isFlippedX = false;
    bool isFlippedY = false;
    bool isRotated = false;  ///< A quarter turn clockwise.

    /// The tile id takes bits 0-15, the brush id 16-27 and the flags 28-31, in the order above. Level data stores
    /// these words, so the layout is fixed. An id that does not fit is an error.
    std::uint32_t Encode() const;
    static Tile Decode(std::uint32_t raw);

    bool operator==(const Tile&) const = default;
};

/// One layer of tiles from one tileset, without limits: it grows wherever it is painted. Rows count upward.
class PaintedMap {
public:
    /// Its bounds start as the `size` cells from `origin`.
    PaintedMap(std::string name, std::string tileset, Vector2Int size = {0, 0}, Vector2Int origin = {0, 0});

    const std::string& Name() const { return _name; }

    /// The names of the groups that hold it in its file, outermost first.
    const std::vector<std::string>& Groups() const { return _groups; }
    void SetGroups(std::vector<std::string> groups) { _groups = std::move(groups); }

    /// The tileset's name, by which it is the same one in every map.
    const std::string& Tileset() const { return _tileset; }

    /// Both included. They may have an unpainted border; without any cell, the maximum is below the minimum.
    Vector2Int Min() const { return _min; }
    Vector2Int Max() const { return _max; }

    std::uint32_t GetTileData(int x, int y) const;
    void SetTileData(int x, int y, std::uint32_t raw);

    /// While on, erasing a cell trims the map.
    void SetAutoShrink(bool autoShrink) { _autoShrink = autoShrink; }

    /// Shrinks the bounds to the painted cells.
    void Trim();

private:
    void Include(Vector2Int cell);

    std::string _name;
    std::vector<std::string> _groups;
    std::string _tileset;
    Vector2Int _min{0};  ///< Cells: the painted bounds' least corner.
    Vector2Int _max;     ///< Cells: the greatest corner, included; below `_min` when nothing is painted.
    bool _autoShrink = false;
    std::map<std::pair<int, int>, std::uint32_t> _cells;
};

}  // namespace Engine
