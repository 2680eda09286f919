/*
 * Registers the trigger components with the engine; TargetTrigger, the base of two of them, is not
 * in the list.
 */
#include "Assets/Scripts/Level/Trigger/TriggerTypes.h"

#include "Assets/Scripts/Level/Trigger/KillOnTriggerPlus.h"
#include "Assets/Scripts/Level/Trigger/TriggerReactions.h"

void RegisterTriggerTypes() {
    Engine::Type::Register<KillOnTriggerPlus, ChangeSpriteOnTriggerPlus, RotationOnTriggerPlus, TriggerDestroyObject>();
}
