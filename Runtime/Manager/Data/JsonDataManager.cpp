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

void JsonDataManager::ReadText(std::string_view key, const std::function<void(std::string_view)>& read) const {
    // The store's own text, which for a long record saves a copy of it.
    if (const std::string* text = Engine::SettingsStore::Current().FindString(key)) {
        read(*text);
    } else {
        read(GetText(key));
    }
}

void JsonDataManager::MoveText(std::string_view from, std::string_view to) {
    Engine::SettingsStore& store = Engine::SettingsStore::Current();
    if (store.HoldsNumber(from)) {
        IDataManager::MoveText(from, to);  // Kept aside as the text it is read as.
    } else {
        store.MoveValue(from, to);
    }
}

}  // namespace Zorvane
