#include "Runtime/Manager/RemoteConfig/FirebaseRemoteConfigBridge.h"

#include <fmt/format.h>

#include <functional>
#include <stdexcept>
#include <utility>

#include "Platform/Firebase/FirebaseRemoteConfig.h"

using Platform::ConfigValue;

namespace Zorvane::Internal {

FirebaseRemoteConfigBridge::FirebaseRemoteConfigBridge(RemoteConfigDefaults defaults,
                                                       std::shared_ptr<IFirebaseInitializer> firebaseInitializer)
    : _defaults(std::move(defaults)), _firebaseInitializer(std::move(firebaseInitializer)) {}

Engine::Task<bool> FirebaseRemoteConfigBridge::Initialize() {
    if (!co_await _firebaseInitializer->Initialize()) {
        co_return false;
    }
    Platform::FirebaseRemoteConfig::Values texts;
    for (const auto& [key, value] : _defaults) {
        texts[key] = std::visit([](const auto& typed) { return fmt::to_string(typed); }, value);
    }
    _instance = &Platform::FirebaseRemoteConfig::DefaultInstance();
    co_await _instance->SetDefaultsAsync(std::move(texts));
    co_await _instance->FetchAndActivateAsync();
    co_return true;
}

template <class T>
Result<T> FirebaseRemoteConfigBridge::Read(const std::string& key, auto convert) const {
    if (!_instance) {
        throw std::logic_error("Remote configuration is read before it has started");
    }
    const ConfigValue value = _instance->GetValue(key);
    if (value.source == Platform::ValueSource::StaticValue) {
        return Result<T>::Fail("Key not set");
    }
    const std::optional<T> converted = std::invoke(convert, value);
    return converted ? Result<T>::Ok(*converted) : Result<T>::Fail("Invalid value: " + key);
}

Result<bool> FirebaseRemoteConfigBridge::GetBool(const std::string& key) const {
    return Read<bool>(key, &ConfigValue::ToBool);
}

Result<std::int64_t> FirebaseRemoteConfigBridge::GetLong(const std::string& key) const {
    return Read<std::int64_t>(key, &ConfigValue::ToLong);
}

Result<double> FirebaseRemoteConfigBridge::GetDouble(const std::string& key) const {
    return Read<double>(key, &ConfigValue::ToDouble);
}

Result<std::string> FirebaseRemoteConfigBridge::GetString(const std::string& key) const {
    return Read<std::string>(key, &ConfigValue::text);
}

}  // namespace Zorvane::Internal
