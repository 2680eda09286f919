/*
 * Registers the cleaning level's component types with the engine in one call, so a new cleaning
 * component belongs in this list too.
 */
#include "Assets/Scripts/Level/Cleaning/CleaningTypes.h"

#include "Assets/Scripts/Level/Cleaning/ClearSpriteEntity.h"
#include "Assets/Scripts/Level/Cleaning/ClearSpriteManager.h"
#include "Assets/Scripts/Level/Cleaning/ClearTool.h"
#include "Assets/Scripts/Level/Cleaning/TouchAndScratch.h"
#include "Assets/Scripts/Level/Cleaning/TouchPaint.h"

void RegisterCleaningTypes() {
    Engine::Type::Register<ClearSpriteEntity, ClearSpriteManager, ClearTool, TouchAndScratch, TouchPaint>();
}
