/*
 * Hands the render types to `Type::Register` in one call; `ShakePreset` and `SortingGroup` have no
 * include of their own and come through the other headers.
 */
#include "Engine/Render/RenderTypes.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/CameraController.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SpriteMask.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/WorldText.h"

namespace Engine {

void RegisterRenderTypes() {
    Type::Register<Camera, CameraController, ParticleSystem, ShakePreset, SortingGroup, SpriteMask, SpriteRenderer,
                   WorldText>();
}

}  // namespace Engine
