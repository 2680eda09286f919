#include "Runtime/Manager/Data/JsonDataManager.h"

#include "Engine/Core/SettingsStore.h"

namespace Zorvane {

void JsonDataManager::Describe(Engine::TypeBuilder<JsonDataManager>& type) {
    type.Base<IDataManager>();
}

std::string JsonDataManager::GetText(std::string_view key) const {
    return Engine::SettingsStore::Current().GetString(key);
}

void JsonDataManager::SetText(std::string_view key, std::string text) {
    Engine::SettingsStore::Current().SetString(key, std::move(text));
}

}  // namespace Zorvane
