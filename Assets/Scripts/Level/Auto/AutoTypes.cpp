/*
 * Registers every component type from the five included headers with the engine in a single call.
 * A component added to one of them must also be added to this list by hand. The nested Duration
 * and SpriteStatus have a Describe but are not listed.
 */
#include "Assets/Scripts/Level/Auto/AutoTypes.h"

#include "Assets/Scripts/Level/Auto/AutoLooks.h"
#include "Assets/Scripts/Level/Auto/AutoMotions.h"
#include "Assets/Scripts/Level/Auto/AutoSignals.h"
#include "Assets/Scripts/Level/Auto/AutoSwitches.h"
#include "Assets/Scripts/Level/Auto/TimedComponents.h"

void RegisterAutoTypes() {
    Engine::Type::Register<AutoActivateCollider, AutoActivateComponent, AutoChangeBodyType2D, AutoChangeColorImage,
                           AutoChangeColorSprite, AutoChangeSpriteAnimation, AutoChangeSpriteInTime, AutoDestroy,
                           AutoFadeComponent, AutoMovable, AutoMovablePlus, AutoPlayParticle, AutoPlaySound,
                           AutoRotationComponent, AutoScaleComponent, AutoShake, AutoVibration, AutoVibrationOnTime,
                           AutoWaitOtherAutoCompleted, GamePlayPlus::Activity::AutoRotationAxisZ, WaitForWin>();
}
