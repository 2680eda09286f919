/*
 * Connects the store's definition asset to the service system: it describes the fields, names the
 * service provided and those needed, and creates the initializer that builds a StoreManager from
 * them.
 */
#include "Runtime/Manager/Store/StoreManagerConfig.h"

#include <algorithm>
#include <set>

#include "Runtime/Core/MakeInitializer.h"
#include "Runtime/Manager/Analytics/IAnalyticsManager.h"
#include "Runtime/Manager/Common/ConfigChecks.h"
#include "Runtime/Manager/Data/IDataManager.h"
#include "Runtime/Manager/Store/StoreManager.h"

using namespace Engine;

namespace Zorvane {

void ScriptableStoreManagerConfig::Describe(TypeBuilder<ScriptableStoreManagerConfig>& type) {
    type.Base<ScriptableServiceConfig, IStoreManagerConfig>()
        .Field("_dataKey", &ScriptableStoreManagerConfig::_dataKey)
        .Field("_defaultBalances", &ScriptableStoreManagerConfig::_defaultBalances)
        .Field("_items", &ScriptableStoreManagerConfig::_items)
        .Validate(&ScriptableStoreManagerConfig::Validate);
}

const Type& ScriptableStoreManagerConfig::Service() const {
    return TypeOf<IStoreManager>();
}

// The order is a contract with CreateInitializer, which fetches the services by position:
// analytics at 0, data at 1. Change both together.
ServiceTypes ScriptableStoreManagerConfig::DependentServices() const {
    return TypesOf<IAnalyticsManager, IDataManager>();
}

std::unique_ptr<IServiceInitializer> ScriptableStoreManagerConfig::CreateInitializer(const Services& services) {
    return Internal::MakeInitializer<StoreManager>(services.at(0).As<IAnalyticsManager>(),
                                                   services.at(1).As<IDataManager>(), *this);
}

void ScriptableStoreManagerConfig::SortItems() {
    // Compares pointers, not ids, and keeps the first reference to each definition. Two different
    // definitions with the same id both stay, in their present order, and make the StoreManager
    // constructor throw.
    std::set<const ScriptableStoreItemConfig*> seen;
    std::erase_if(_items, [&seen](const auto& item) { return !seen.insert(item.get()).second; });
    std::ranges::stable_sort(_items, {}, [](const auto& item) { return item->Id(); });
}

void ScriptableStoreManagerConfig::Validate() const {
    // Checks the list of items only; duplicate ids and default balances come to light when the
    // store is built.
    Internal::RequireElements(_items, "_items");
}

}  // namespace Zorvane
