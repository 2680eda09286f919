/*
 * Registers the level list, the level view, the template factory and the level number's carrier as
 * engine types.
 */
#include "Assets/Scripts/Level/Core/LevelCoreTypes.h"

#include "Assets/Scripts/Level/Core/GameConfigs.h"
#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Level/Core/ObjectFactory.h"
#include "Assets/Scripts/Level/Core/UserTempData.h"

void RegisterLevelCoreTypes() {
    Engine::Type::Register<GameConfigs, LevelView, ObjectFactory, UserTempData>();
}
