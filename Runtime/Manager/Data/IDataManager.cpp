#include "Runtime/Manager/Data/IDataManager.h"

#include "Engine/Core/Log.h"

namespace Zorvane {

void IDataManager::SetAside(std::string_view key, const std::exception& error) {
    std::string sideKey = fmt::format("{}.bad", key);
    for (int number = 2; !GetText(sideKey).empty(); ++number) {
        sideKey = fmt::format("{}.bad-{}", key, number);
    }
    Engine::Log::Error("The saved record \"{}\" cannot be read and is kept as \"{}\": {}", key, sideKey, error.what());
    SetText(sideKey, GetText(key));
    SetText(key, {});
}

}  // namespace Zorvane
