#include "Engine/EngineTypes.h"

#include "Engine/TileMap/TileMapTypes.h"

namespace Engine {

void RegisterEngineTypes() {
    RegisterTileMapTypes();
}

}  // namespace Engine
