#include "Runtime/Manager/Data/DataManagerConfig.h"

#include "Runtime/Manager/Data/JsonDataManager.h"
#include "Runtime/Manager/Platform/IPlatformManager.h"

namespace Zorvane::Internal {

void ScriptableDataManagerConfig::Describe(Engine::TypeBuilder<ScriptableDataManagerConfig>& type) {
    type.Base<ScriptableServiceConfig>();
}

const Engine::Type& ScriptableDataManagerConfig::Service() const {
    return Engine::TypeOf<IDataManager>();
}

std::unique_ptr<IServiceInitializer> ScriptableJsonDataManagerConfig::CreateInitializer(const Services&) {
    const auto manager = std::make_shared<JsonDataManager>();
    return std::make_unique<ServiceInitializer>(manager, [manager] { return manager->Initialize(); });
}

ServiceTypes ScriptableCrazyGamesDataManagerConfig::DependentServices() const {
    return TypesOf<IPlatformManager>();
}

std::vector<std::string> ScriptableCrazyGamesDataManagerConfig::MissingPackages() const {
    return {"com.zorvane.crazygames"};
}

std::unique_ptr<IServiceInitializer> ScriptableCrazyGamesDataManagerConfig::CreateInitializer(const Services&) {
    return std::make_unique<NullServiceInitializer>(MissingPackages());
}

}  // namespace Zorvane::Internal
