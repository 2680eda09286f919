/*
 * Provides the common part of a store item: its definition comes from a shared configuration,
 * while balance, purchase and expanded lists are forwarded to the store under the item's id. The
 * item therefore holds no balance that could differ from the store's. The Base parameter supplies
 * the interface and, for StoreItem, the observer list too.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Runtime/Manager/Store/IStoreManager.h"
#include "Runtime/Manager/Store/StoreItemConfig.h"

namespace Zorvane {

/// A store item that reads its definition and asks its store for the rest.
template <class Base>
class BasicStoreItem : public Base {
public:
    BasicStoreItem(std::shared_ptr<const IStoreItemConfig> config, IStoreManager& manager)
        : _config(std::move(config)), _manager(manager) {}

    std::string Id() const override { return _config->Id(); }
    std::string Name() const override { return _config->Name(); }
    std::string Description() const override { return _config->Description(); }
    ItemBundles Costs() const override { return _config->Costs(); }
    ItemBundles Gains() const override { return _config->Gains(); }
    int Balance() const override { return _manager.GetBalance(Id()); }
    Result<> Purchase() override { return _manager.Purchase(Id(), 1, Id()); }
    ItemBundles GetAllCosts() const override { return _manager.GetAllCosts(Id()); }
    ItemBundles GetAllGains() const override { return _manager.GetAllGains(Id()); }

private:
    std::shared_ptr<const IStoreItemConfig> _config;
    // A plain reference does not keep the store alive, so the item must not be used after it.
    IStoreManager& _manager;
};

using StoreItem = BasicStoreItem<ObserverManager<StoreItemObserver, IStoreItem>>;

}  // namespace Zorvane
