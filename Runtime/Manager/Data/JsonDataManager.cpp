#include "Runtime/Manager/Data/JsonDataManager.h"

#include "Engine/Core/SettingsStore.h"

namespace Zorvane {

void JsonDataManager::Describe(Engine::TypeBuilder<JsonDataManager>& type) {
    type.Base<IDataManager>();
}

std::string JsonDataManager::GetText(std::string_view key) const {
    // A record is always text; a number found in its place is handed on as one, to be read or set aside as any
    // other text, rather than passing for a missing record.
    const Engine::SettingsStore& store = Engine::SettingsStore::Current();
    return store.HoldsNumber(key) ? std::to_string(store.GetInt(key)) : store.GetString(key);
}

void JsonDataManager::SetText(std::string_view key, std::string text) {
    Engine::SettingsStore::Current().SetString(key, std::move(text));
}

}  // namespace Zorvane
