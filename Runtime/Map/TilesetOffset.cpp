/*
 * Finds the number to add to a tileset's tile ids in a list read from content. The search compares
 * whole names and stops at the first match, so a second entry with the same name has no effect.
 */
#include "Runtime/Map/TilesetOffset.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/Content/Codec.h"

using namespace Engine;

namespace Zorvane {

void TilesetOffset::Data::Describe(TypeBuilder<Data>& type) {
    type.Field("tileset", &Data::tileset).Field("offset", &Data::offset);
}

void TilesetOffset::Describe(TypeBuilder<TilesetOffset>& type) {
    type.Base<Asset, ITilesetOffset>().Field("_data", &TilesetOffset::_data);
}

int TilesetOffset::GetOffset(std::string_view tileset) const {
    const auto found = std::ranges::find(_data, tileset, &Data::tileset);
    if (found == _data.end()) {
        // Answering 0 instead would let an unlisted tileset's ids pass for those of one whose
        // offset is 0.
        throw std::invalid_argument(fmt::format("{} lists no offset for the tileset \"{}\"", Path(), tileset));
    }
    return found->offset;
}

}  // namespace Zorvane
