#include "Runtime/Manager/DailyReward/DailyRewardManagerConfig.h"

#include "Runtime/Core/MakeInitializer.h"
#include "Runtime/Manager/Common/ConfigChecks.h"
#include "Runtime/Manager/DailyReward/DailyRewardManager.h"
#include "Runtime/Manager/Data/IDataManager.h"

using namespace Engine;

namespace Zorvane {

void ScriptableDailyRewardManagerConfig::Describe(TypeBuilder<ScriptableDailyRewardManagerConfig>& type) {
    type.Base<ScriptableServiceConfig, IDailyRewardManagerConfig>()
        .Field("_dataKey", &ScriptableDailyRewardManagerConfig::_dataKey)
        .Field("_items", &ScriptableDailyRewardManagerConfig::_items)
        .Validate(&ScriptableDailyRewardManagerConfig::Validate);
}

std::vector<std::string> ScriptableDailyRewardManagerConfig::ItemIds() const {
    std::vector<std::string> ids;
    ids.reserve(_items.size());
    for (const auto& item : _items) {
        ids.push_back(item->Id());
    }
    return ids;
}

const Type& ScriptableDailyRewardManagerConfig::Service() const {
    return TypeOf<IDailyRewardManager>();
}

ServiceTypes ScriptableDailyRewardManagerConfig::DependentServices() const {
    return TypesOf<IDataManager, IStoreManager>();
}

std::unique_ptr<IServiceInitializer> ScriptableDailyRewardManagerConfig::CreateInitializer(const Services& services) {
    return Internal::MakeInitializer<DailyRewardManager>(services.at(0).As<IDataManager>(),
                                                         services.at(1).As<IStoreManager>(), Ref(*this).Lock());
}

void ScriptableDailyRewardManagerConfig::Validate() const {
    Internal::RequireElements(_items, "_items");
}

}  // namespace Zorvane
