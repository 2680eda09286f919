/*
 * Connects the inventory's configuration asset to the service it builds. The asset names the
 * service type it provides and the services it depends on, then hands those and itself to the
 * InventoryManager. Because the asset is also the IInventoryManagerConfig, the manager reads its
 * items straight from it.
 */
#include "Runtime/Manager/Inventory/InventoryManagerConfig.h"

#include "Runtime/Core/MakeInitializer.h"
#include "Runtime/Manager/Common/ConfigChecks.h"
#include "Runtime/Manager/Data/IDataManager.h"
#include "Runtime/Manager/Inventory/InventoryManager.h"

using namespace Engine;

namespace Zorvane {

void ScriptableInventoryManagerConfig::Describe(TypeBuilder<ScriptableInventoryManagerConfig>& type) {
    type.Base<ScriptableServiceConfig>();
}

const Type& ScriptableInventoryManagerConfig::Service() const {
    return TypeOf<IInventoryManager>();
}

void ScriptableInventoryManagerConfigImpl::Describe(TypeBuilder<ScriptableInventoryManagerConfigImpl>& type) {
    type.Base<ScriptableInventoryManagerConfig, IInventoryManagerConfig>()
        .Field("_defaultEquippedItems", &ScriptableInventoryManagerConfigImpl::_defaultEquippedItems)
        .Field("_items", &ScriptableInventoryManagerConfigImpl::_items)
        .Validate(&ScriptableInventoryManagerConfigImpl::Validate);
}

ServiceTypes ScriptableInventoryManagerConfigImpl::DependentServices() const {
    // The order matters: CreateInitializer takes the data manager at index 0 and the store manager
    // at index 1, so change both together.
    return TypesOf<IDataManager, IStoreManager>();
}

std::unique_ptr<IServiceInitializer> ScriptableInventoryManagerConfigImpl::CreateInitializer(const Services& services) {
    return Internal::MakeInitializer<InventoryManager>(services.at(0).As<IDataManager>(),
                                                       services.at(1).As<IStoreManager>(), *this);
}

void ScriptableInventoryManagerConfigImpl::Validate() const {
    // The names passed here match the field names given in Describe.
    Internal::RequireElements(_defaultEquippedItems, "_defaultEquippedItems");
    Internal::RequireElements(_items, "_items");
}

}  // namespace Zorvane
