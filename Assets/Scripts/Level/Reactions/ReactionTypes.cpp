/*
 * Registers the reaction components with the engine's type registry, in one call that lists them
 * all. The includes bring in the full class definitions that the list names.
 */
#include "Assets/Scripts/Level/Reactions/ReactionTypes.h"

#include "Assets/Scripts/Level/Reactions/ChangeSpritePlus.h"
#include "Assets/Scripts/Level/Reactions/RandomTouchBox.h"
#include "Assets/Scripts/Level/Reactions/SkeletonSteps.h"
#include "Assets/Scripts/Level/Reactions/TouchAndFill.h"
#include "Assets/Scripts/Level/Reactions/TouchKills.h"
#include "Assets/Scripts/Level/Reactions/TouchMotions.h"
#include "Assets/Scripts/Level/Reactions/TouchSpawnPlus.h"
#include "Assets/Scripts/Level/Reactions/TouchSwitches.h"

void RegisterReactionTypes() {
    // A new reaction component has to be added to this list by hand. Nested structs with a
    // Describe of their own, such as the slots of RandomTouchBox, are not listed.
    Engine::Type::Register<TouchAndKillEntity, TouchAndFill, TouchKillPlus, TouchKillPlusPlus, TouchAndActive,
                           TouchAndPlay, TouchAndVibration, TouchChangeMaskInteraction,
                           AutoActivateEntityBackgroundTrigger, AutoDeactivateEntityBackgroundTrigger, RotationAndTouch,
                           ScaleAndTouch, TouchSpawnPlus, GamePlay::Activity::ChangeSpritePlus, TouchAndChangeSpine,
                           ChangeSpineWaitEntity, RandomTouchBox>();
}
