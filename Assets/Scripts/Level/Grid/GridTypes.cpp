/*
 * Registers the grid's two component types with the engine in one call.
 */
#include "Assets/Scripts/Level/Grid/GridTypes.h"

#include "Assets/Scripts/Level/Grid/GirdSceneObject.h"
#include "Assets/Scripts/Level/Grid/GridController.h"

void RegisterGridTypes() {
    Engine::Type::Register<GamePlay::Activity::GirdSceneObject, GridController>();
}
