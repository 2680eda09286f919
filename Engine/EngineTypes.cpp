/*
 * Calls the engine areas' registration functions one after another, from audio to UI, so that a
 * single call makes their types available by name.
 */
#include "Engine/EngineTypes.h"

#include "Engine/Audio/AudioTypes.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/Skeleton/SkeletonTypes.h"
#include "Engine/Surface/SurfaceTypes.h"
#include "Engine/TileMap/TileMapTypes.h"
#include "Engine/UI/UITypes.h"

namespace Engine {

void RegisterEngineTypes() {
    RegisterAudioTypes();
    RegisterRenderTypes();
    RegisterPhysicsTypes();
    RegisterSurfaceTypes();
    RegisterSkeletonTypes();
    RegisterTileMapTypes();
    RegisterUITypes();
}

}  // namespace Engine
