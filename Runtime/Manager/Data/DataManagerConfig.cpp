#include "Runtime/Manager/Data/DataManagerConfig.h"

#include "Runtime/Core/MakeInitializer.h"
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
    return MakeInitializer<JsonDataManager>();
}

ServiceTypes ScriptableCrazyGamesDataManagerConfig::DependentServices() const {
    return TypesOf<IPlatformManager>();
}

std::vector<std::string> ScriptableCrazyGamesDataManagerConfig::MissingPackages() const {
    return {"com.zorvane.crazygames"};
}

}  // namespace Zorvane::Internal
