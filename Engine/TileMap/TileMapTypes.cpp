/*
 * Registers TileMapGroup with the engine's type system in one call.
 */
#include "Engine/TileMap/TileMapTypes.h"

#include "Engine/TileMap/TileMapGroup.h"

namespace Engine {

void RegisterTileMapTypes() {
    Type::Register<TileMapGroup>();
}

}  // namespace Engine
