/*
 * Registers the skeleton component, its renderer and the atlas asset together.
 */
#include "Engine/Skeleton/SkeletonTypes.h"

#include "Engine/Skeleton/SkeletonAnimation.h"

namespace Engine {

void RegisterSkeletonTypes() {
    Type::Register<SkeletonAnimation, SkeletonRenderer, SpriteAtlasAsset>();
}

}  // namespace Engine
