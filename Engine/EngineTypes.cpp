#include "Engine/EngineTypes.h"

#include "Engine/Audio/AudioTypes.h"
#include "Engine/TileMap/TileMapTypes.h"

namespace Engine {

void RegisterEngineTypes() {
    RegisterAudioTypes();
    RegisterTileMapTypes();
}

}  // namespace Engine
