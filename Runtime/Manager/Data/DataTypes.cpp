#include "Runtime/Manager/Data/DataTypes.h"

#include "Runtime/Manager/Data/DataManagerConfig.h"

namespace Zorvane {

void RegisterDataTypes() {
    Engine::Type::Register<Internal::ScriptableJsonDataManagerConfig,
                           Internal::ScriptableCrazyGamesDataManagerConfig>();
}

}  // namespace Zorvane
