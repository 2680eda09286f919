/*
 * Connects the spin configuration to the engine and to service start-up. The Describe methods
 * expose the private fields by name, Service and DependentServices state what is provided and what
 * is needed, and CreateInitializer turns the supplied services into a SpinManager.
 */
#include "Runtime/Manager/Spin/SpinManagerConfig.h"

#include "Runtime/Core/MakeInitializer.h"
#include "Runtime/Manager/Common/ConfigChecks.h"
#include "Runtime/Manager/Data/IDataManager.h"
#include "Runtime/Manager/Spin/SpinManager.h"

using namespace Engine;

namespace Zorvane {

void ScriptableSpinManagerConfig::SpinItemConfig::Describe(TypeBuilder<SpinItemConfig>& type) {
    type.Base<ISpinItemConfig>()
        .Field("_item", &SpinItemConfig::_item)
        .Field("_amount", &SpinItemConfig::_amount)
        .Field("_weight", &SpinItemConfig::_weight);
}

void ScriptableSpinManagerConfig::Describe(TypeBuilder<ScriptableSpinManagerConfig>& type) {
    type.Base<ScriptableServiceConfig, ISpinManagerConfig>()
        .Field("_dataKey", &ScriptableSpinManagerConfig::_dataKey)
        .Field("_spinItem", &ScriptableSpinManagerConfig::_spinItem)
        .Field("_freeSpinInterval", &ScriptableSpinManagerConfig::_freeSpinInterval)
        .Field("_items", &ScriptableSpinManagerConfig::_items)
        .Validate(&ScriptableSpinManagerConfig::Validate);
}

const Type& ScriptableSpinManagerConfig::Service() const {
    return TypeOf<ISpinManager>();
}

ServiceTypes ScriptableSpinManagerConfig::DependentServices() const {
    // The order matters: CreateInitializer takes the data manager from position 0 and the store
    // from position 1.
    return TypesOf<IDataManager, IStoreManager>();
}

std::unique_ptr<IServiceInitializer> ScriptableSpinManagerConfig::CreateInitializer(const Services& services) {
    // The manager receives a shared pointer to this configuration, because it keeps reading the
    // data key and the ticket's id at each spin.
    return Internal::MakeInitializer<SpinManager>(services.at(0).As<IDataManager>(), services.at(1).As<IStoreManager>(),
                                                  Ref(*this).Lock());
}

// Both fields are dereferenced later: _spinItem for the ticket's id, and each entry of _items when
// the SpinManager constructor asks for its bundle.
void ScriptableSpinManagerConfig::Validate() const {
    Internal::RequireField(_spinItem, "_spinItem");
    Internal::RequireElements(_items, "_items");
}

}  // namespace Zorvane
