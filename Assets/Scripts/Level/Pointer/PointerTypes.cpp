/*
 * Registers the pointer components with the engine in one call, among them the two of Pull and
 * Swap. PointerBehaviour, AudibleBehaviour and FacingBehaviour are not in the list, as they serve
 * as base classes.
 */
#include "Assets/Scripts/Level/Pointer/PointerTypes.h"

#include "Assets/Scripts/Level/Pointer/BodyBehaviours.h"
#include "Assets/Scripts/Level/Pointer/DragBehaviours.h"
#include "Assets/Scripts/Level/Pointer/PressBehaviours.h"
#include "Assets/Scripts/Level/Pointer/Pull.h"
#include "Assets/Scripts/Level/Pointer/Swap.h"

void RegisterPointerTypes() {
    using namespace GamePlay::Activity;
    Engine::Type::Register<ChangeSprite, PlaySound, Pull::PullKill, Pull::PullMilk, Swap, TopRender, TouchAddForce,
                           TouchAndDrag, TouchAndDragAddForce, TouchAndRotate, TouchAndRotate2, TouchChangeLocalScale,
                           TouchChangeRigidbody2D, TouchKill, TouchSpawn, TapWiggle>();
}
