/*
 * Describes the heart settings to the type system, validates them and builds the heart service
 * from them. `DependentServices` and `CreateInitializer` work as a pair: the first lists the
 * services, the second picks them by position.
 */
#include "Runtime/Manager/Heart/HeartManagerConfig.h"

#include "Runtime/Core/MakeInitializer.h"
#include "Runtime/Manager/Common/ConfigChecks.h"
#include "Runtime/Manager/Data/IDataManager.h"
#include "Runtime/Manager/Heart/HeartManager.h"

using namespace Engine;

namespace Zorvane {

void ScriptableHeartManagerConfig::UnlimitedHeartItemConfig::Describe(TypeBuilder<UnlimitedHeartItemConfig>& type) {
    type.Base<IUnlimitedHeartItemConfig>()
        .Field("_item", &UnlimitedHeartItemConfig::_item)
        .Field("_duration", &UnlimitedHeartItemConfig::_duration);
}

void ScriptableHeartManagerConfig::Describe(TypeBuilder<ScriptableHeartManagerConfig>& type) {
    type.Base<ScriptableServiceConfig, IHeartManagerConfig>()
        .Field("_dataKey", &ScriptableHeartManagerConfig::_dataKey)
        .Field("_item", &ScriptableHeartManagerConfig::_item)
        .Field("_interval", &ScriptableHeartManagerConfig::_interval)
        .Field("_maxBalance", &ScriptableHeartManagerConfig::_maxBalance)
        .Field("_unlimitedItems", &ScriptableHeartManagerConfig::_unlimitedItems)
        .Validate(&ScriptableHeartManagerConfig::Validate);
}

const Type& ScriptableHeartManagerConfig::Service() const {
    return TypeOf<IHeartManager>();
}

ServiceTypes ScriptableHeartManagerConfig::DependentServices() const {
    // The order matters: `CreateInitializer` reads the data manager at 0 and the store at 1.
    return TypesOf<IDataManager, IStoreManager>();
}

std::unique_ptr<IServiceInitializer> ScriptableHeartManagerConfig::CreateInitializer(const Services& services) {
    // The service shares ownership of this config and asks it for the key, interval and maximum at
    // each use; only the list of unlimited items is copied when it is constructed.
    return Internal::MakeInitializer<HeartManager>(services.at(0).As<IDataManager>(),
                                                   services.at(1).As<IStoreManager>(), Ref(*this).Lock());
}

// The numbers are not checked here, since an interval of 0 or less is a valid setting that turns
// refilling off.
void ScriptableHeartManagerConfig::Validate() const {
    Internal::RequireField(_item, "_item");
    Internal::RequireElements(_unlimitedItems, "_unlimitedItems");
}

}  // namespace Zorvane
