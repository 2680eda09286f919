/*
 * Registers the four touch component types with the engine in one call; EntityBackgroundTrigger, a
 * base class, is not among them.
 */
#include "Assets/Scripts/Level/Touch/TouchTypes.h"

#include "Assets/Scripts/Level/Touch/BackgroundTrigger.h"
#include "Assets/Scripts/Level/Touch/FixObject.h"
#include "Assets/Scripts/Level/Touch/TouchAndDragPlus.h"
#include "Assets/Scripts/Level/Touch/TouchAndHandOver.h"

void RegisterTouchTypes() {
    Engine::Type::Register<BackgroundTrigger, FixObject, TouchAndDragPlus, TouchAndHandOver>();
}
