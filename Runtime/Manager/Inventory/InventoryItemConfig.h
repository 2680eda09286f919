#pragma once

#include <optional>
#include <string>

#include "Runtime/Manager/Store/StoreItemConfig.h"

namespace Zorvane {

/// The definition of something to own and equip.
class IInventoryItemConfig : public virtual IStoreItemConfig {
public:
    /// One item of a category is equipped at a time.
    virtual std::string Category() const = 0;
};

class ScriptableInventoryItemConfig : public ScriptableStoreItemConfig, public IInventoryItemConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableInventoryItemConfig>& type);
};

/// An inventory item with one price, or with none when it is free.
class ScriptableInventoryItemConfigImpl final : public ScriptableInventoryItemConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableInventoryItemConfigImpl>& type);

    std::string Id() const override { return _id; }
    std::string Category() const override { return _category; }
    std::string Name() const override { return _name; }
    std::string Description() const override { return _description; }
    ItemBundles Costs() const override { return _cost ? ItemBundles{ItemBundle(*_cost)} : ItemBundles(); }
    ItemBundles Gains() const override { return {}; }

private:
    void Validate() const;

    std::string _id;
    std::string _category;
    std::string _name;
    std::string _description;
    std::optional<Internal::SerializableItemBundle> _cost;
};

}  // namespace Zorvane
