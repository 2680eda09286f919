/*
 * Registers PaintSurface and ScratchCard with the engine's type system in one call.
 */
#include "Engine/Surface/SurfaceTypes.h"

#include "Engine/Surface/PaintSurface.h"
#include "Engine/Surface/ScratchCard.h"

namespace Engine {

void RegisterSurfaceTypes() {
    Type::Register<PaintSurface, ScratchCard>();
}

}  // namespace Engine
