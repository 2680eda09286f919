#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/TileMap/TiledMap.h"

namespace Engine {

/// The painted maps of one object. They start as copies of its map file's, so painting on them changes no other.
class TileMapGroup : public Component {
public:
    static void Describe(TypeBuilder<TileMapGroup>& type);

    /// Bottom layer first.
    const std::vector<std::shared_ptr<PaintedMap>>& Maps();

private:
    std::shared_ptr<TiledMap> _file;
    std::vector<std::shared_ptr<PaintedMap>> _maps;
};

}  // namespace Engine
