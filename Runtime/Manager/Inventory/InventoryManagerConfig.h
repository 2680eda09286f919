#pragma once

#include <memory>
#include <vector>

#include "Runtime/Core/ServiceConfig.h"
#include "Runtime/Manager/Inventory/InventoryItemConfig.h"

namespace Zorvane {

using InventoryItemConfigs = std::vector<std::shared_ptr<const IInventoryItemConfig>>;

class IInventoryManagerConfig {
public:
    virtual ~IInventoryManagerConfig() = default;

    /// At most one for each category. They count as equipped until something has been saved, owned or not.
    virtual InventoryItemConfigs DefaultEquippedItems() const = 0;
    virtual InventoryItemConfigs Items() const = 0;
};

/// The kind of asset that fits the service list's inventory slot.
class ScriptableInventoryManagerConfig : public ScriptableServiceConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableInventoryManagerConfig>& type);

    const Engine::Type& Service() const final;
};

/// Builds the inventory. Its items must not be listed in the store's configuration as well.
class ScriptableInventoryManagerConfigImpl final : public ScriptableInventoryManagerConfig,
                                                   public IInventoryManagerConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableInventoryManagerConfigImpl>& type);

    InventoryItemConfigs DefaultEquippedItems() const override {
        return {_defaultEquippedItems.begin(), _defaultEquippedItems.end()};
    }
    InventoryItemConfigs Items() const override { return {_items.begin(), _items.end()}; }

    ServiceTypes DependentServices() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;

private:
    void Validate() const;

    std::vector<std::shared_ptr<ScriptableInventoryItemConfig>> _defaultEquippedItems;
    std::vector<std::shared_ptr<ScriptableInventoryItemConfig>> _items;
};

}  // namespace Zorvane
