/*
 * Defines what a store is built from: a save key, starting balances and item definitions.
 * StoreManager reads these through the abstract config in its constructor, so later edits do not
 * reach a store that exists. The scriptable config supplies them from its fields and also creates
 * the service.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Core/ServiceConfig.h"
#include "Runtime/Manager/Store/StoreItemConfig.h"

namespace Zorvane {

using StoreItemConfigs = std::vector<std::shared_ptr<const IStoreItemConfig>>;

class IStoreManagerConfig {
public:
    virtual ~IStoreManagerConfig() = default;

    // The key under which StoreManagerData loads and saves. Under a new key, balances saved with
    // the old one are no longer found.
    virtual std::string DataKey() const = 0;
    /// What a new player starts with.
    virtual ItemBundles DefaultBalances() const = 0;
    // Ids have to differ, since StoreManager::AddItem throws on a repeated one.
    virtual StoreItemConfigs Items() const = 0;
};

/// Builds the store.
class ScriptableStoreManagerConfig final : public ScriptableServiceConfig, public IStoreManagerConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableStoreManagerConfig>& type);

    std::string DataKey() const override { return _dataKey; }
    ItemBundles DefaultBalances() const override { return Internal::ToBundles(_defaultBalances); }
    // Makes a new list of pointers on each call, while the definitions themselves are shared.
    StoreItemConfigs Items() const override { return {_items.begin(), _items.end()}; }

    const Engine::Type& Service() const override;
    ServiceTypes DependentServices() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;

    /// For designers: orders the items by id and drops repeated references to one definition.
    void SortItems();

private:
    void Validate() const;

    std::string _dataKey = "store_manager";
    // Each id may appear once; ToAmounts throws on a second entry.
    Internal::SerializableItemBundles _defaultBalances;
    std::vector<std::shared_ptr<ScriptableStoreItemConfig>> _items;
};

}  // namespace Zorvane
