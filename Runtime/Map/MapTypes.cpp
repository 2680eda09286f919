#include "Runtime/Map/MapTypes.h"

#include "Runtime/Map/TileManager/NullTileManager.h"
#include "Runtime/Map/TileManager/SerializableTileManager.h"
#include "Runtime/Map/Tilemap.h"
#include "Runtime/Map/TilesetOffset.h"

namespace Zorvane {

void RegisterMapTypes() {
    Engine::Type::Register<NullTileManager, SerializableTileManager, Tilemap, TilesetOffset>();
}

}  // namespace Zorvane
