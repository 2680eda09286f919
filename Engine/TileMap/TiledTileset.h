#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "Engine/Content/Json.h"

namespace Engine {

/// What a map needs of one of the Tiled editor's tilesets: embedded in the map, or a file of its own in JSON (.tsj,
/// .json) or XML (.tsx).
struct TiledTileset {
    std::string name;
    std::map<int, int> brushes;  ///< By tile id, from the whole-number property "brush".

    // Where its tiles are drawn, from their cells ("tileoffset").
    int offsetX = 0;  ///< Pixels, rightward.
    int offsetY = 0;  ///< Pixels, downward.

    /// Without "tilecount", worked out from the size of the picture as the editor does. None in a tileset written by
    /// hand with neither: then any id is taken.
    std::optional<int> tileCount;

    /// A tileset of one picture per tile has no picture of its own, and holds exactly the tiles that it lists; its
    /// ids may have gaps. The editor's stand-in for a tileset file that it could not find is one of these, empty.
    bool isCollection = false;
    std::set<int> listed;

    bool Holds(int tileId) const;

    /// How many numbers it takes up in a map, from its first on: a picture per tile may have ids past its count. None
    /// when any id is taken.
    std::optional<std::int64_t> Span() const;

    /// An entry of a map's "tilesets"; a file is found beside the map, or at its absolute path.
    static TiledTileset Read(const JsonReader& entry);
};

}  // namespace Engine
