#pragma once

#include <string>
#include <utility>

#include "Runtime/Manager/Item/ScriptableItem.h"
#include "Runtime/Manager/Item/SerializableItemBundle.h"

namespace Zorvane {

/// The definition of a store item: what one unit costs and yields.
class IStoreItemConfig : public virtual IItem {
public:
    virtual ItemBundles Costs() const = 0;
    virtual ItemBundles Gains() const = 0;
};

/// A definition made in code.
class StoreItemConfig final : public IStoreItemConfig {
public:
    explicit StoreItemConfig(std::string id) : _id(std::move(id)) {}

    std::string Id() const override { return _id; }
    std::string Name() const override { return {}; }
    std::string Description() const override { return {}; }
    ItemBundles Costs() const override { return _costs; }
    ItemBundles Gains() const override { return _gains; }

    StoreItemConfig& AddCost(const std::string& id, int amount) { return Add(_costs, id, amount); }
    StoreItemConfig& AddGain(const std::string& id, int amount) { return Add(_gains, id, amount); }

private:
    StoreItemConfig& Add(ItemBundles& bundles, const std::string& id, int amount);

    std::string _id;
    ItemBundles _costs;
    ItemBundles _gains;
};

/// The base of the definition assets of store, inventory and upgrade items.
class ScriptableStoreItemConfig : public ScriptableItem, public virtual IStoreItemConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableStoreItemConfig>& type);
};

/// A currency, or a pack that is bought for some items and yields others.
class ScriptableStoreItemConfigImpl final : public ScriptableStoreItemConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableStoreItemConfigImpl>& type);

    std::string Id() const override { return _id; }
    std::string Name() const override { return _name; }
    std::string Description() const override { return _description; }
    ItemBundles Costs() const override { return Internal::ToBundles(_costs); }
    ItemBundles Gains() const override { return Internal::ToBundles(_gains); }

private:
    void Validate() const;

    std::string _id;
    std::string _name;
    std::string _description;
    Internal::SerializableItemBundles _costs;
    Internal::SerializableItemBundles _gains;
};

}  // namespace Zorvane
