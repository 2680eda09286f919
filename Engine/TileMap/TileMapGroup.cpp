#include "Engine/TileMap/TileMapGroup.h"

namespace Engine {

void TileMapGroup::Describe(TypeBuilder<TileMapGroup>& type) {
    type.Base<Component>().Field("map", &TileMapGroup::_file);
}

const std::vector<std::shared_ptr<PaintedMap>>& TileMapGroup::Maps() {
    // Not in a creation hook, which a template never gets.
    if (_maps.empty() && _file) {
        for (const PaintedMap& map : _file->Maps()) {
            _maps.push_back(std::make_shared<PaintedMap>(map));
        }
    }
    return _maps;
}

}  // namespace Engine
