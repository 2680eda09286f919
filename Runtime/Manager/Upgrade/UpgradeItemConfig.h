#pragma once

#include <memory>
#include <string>

#include "Runtime/Manager/Store/StoreItemConfig.h"

namespace Zorvane {

/// The definition of an item's levels. `Costs` lists the price of each level in turn.
class IUpgradeItemConfig : public virtual IStoreItemConfig {
public:
    /// The id of the item that is upgraded.
    virtual std::string BaseId() const = 0;
};

class ScriptableUpgradeItemConfig : public ScriptableStoreItemConfig, public IUpgradeItemConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableUpgradeItemConfig>& type);
};

/// Takes its id, name and description from the item that it upgrades.
class ScriptableUpgradeItemConfigImpl final : public ScriptableUpgradeItemConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableUpgradeItemConfigImpl>& type);

    std::string Id() const override { return BaseId() + "_upgrade"; }
    std::string BaseId() const override { return RequireItem(_item).Id(); }
    std::string Name() const override { return RequireItem(_item).Name(); }
    std::string Description() const override { return RequireItem(_item).Description(); }
    ItemBundles Costs() const override { return Internal::ToBundles(_costs); }
    ItemBundles Gains() const override { return {}; }

private:
    void Validate() const;

    std::shared_ptr<ScriptableItem> _item;
    Internal::SerializableItemBundles _costs;
};

}  // namespace Zorvane
