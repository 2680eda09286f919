/*
 * Registers the level assets, the serializable configuration and the button with the engine's type
 * system in one call.
 */
#include "Runtime/Manager/Level/LevelTypes.h"

#include "Runtime/Manager/Level/LevelButton.h"
#include "Runtime/Manager/Level/LevelManagerConfig.h"
#include "Runtime/Manager/Level/SerializableLevelConfig.h"

namespace Zorvane {

void RegisterLevelTypes() {
    // Bases named in the `Describe` functions, such as `ScriptableLevelConfig`, are not listed
    // here.
    Engine::Type::Register<SerializableLevelConfig, Internal::ScriptableSingleLevelConfig,
                           Internal::ScriptableMultiLevelConfig, Internal::ScriptableLevelConfigLegacy,
                           Internal::ScriptableLevelModeConfig, Internal::ScriptableLevelManagerConfigImpl,
                           LevelButton>();
}

}  // namespace Zorvane
