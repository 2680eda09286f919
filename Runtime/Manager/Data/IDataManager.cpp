#include "Runtime/Manager/Data/IDataManager.h"

#include "Engine/Core/AsideName.h"
#include "Engine/Core/Log.h"

namespace Zorvane {

void IDataManager::SetAside(std::string_view key, const std::exception& error) {
    const std::string sideKey =
        Engine::AsideName(key, [this](const std::string& name) { return !GetText(name).empty(); }, true);
    Engine::Log::Error("The saved record \"{}\" cannot be read and is kept as \"{}\": {}", key, sideKey, error.what());
    MoveText(key, sideKey);
}

}  // namespace Zorvane
