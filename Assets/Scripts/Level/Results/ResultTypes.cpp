/*
 * Registers this folder's result components and the `GamePlay::Activity` types with the engine's
 * type registry, all in one call, so a type added to this group has to join the same list.
 */
#include "Assets/Scripts/Level/Results/ResultTypes.h"

#include "Assets/Scripts/Level/Results/FillHole.h"
#include "Assets/Scripts/Level/Results/ResultKinds.h"
#include "Assets/Scripts/Level/Results/WaitForResult.h"

void RegisterResultTypes() {
    Engine::Type::Register<CoverFillHole, FillHole, GamePlay::Activity::Hide, GamePlay::Activity::ReadyResult,
                           GamePlay::Activity::Same, GamePlay::Activity::TargetLocalPosition,
                           GamePlay::Activity::TargetRotation, GamePlay::Activity::TargetTransform, WaitForResult>();
}
