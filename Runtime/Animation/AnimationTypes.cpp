/*
 * Registers the concrete animation components and assets with the engine's type system in one
 * call; the abstract config bases are not in the list.
 */
#include "Runtime/Animation/AnimationTypes.h"

#include "Runtime/Animation/ExtendSpineAtlasAsset.h"
#include "Runtime/Animation/MultiAnimationSkinRenderer.h"

namespace Zorvane {

void RegisterAnimationTypes() {
    Engine::Type::Register<ExtendSpineAtlasAsset, MultiAnimationSkinRenderer, ScriptableSpineAnimationConfigImpl,
                           ScriptableSpineAnimationSkinConfigImpl, SpineAnimationRenderer>();
}

}  // namespace Zorvane
