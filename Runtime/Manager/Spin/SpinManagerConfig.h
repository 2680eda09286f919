/*
 * Defines what the wheel needs to know, as two read-only interfaces and the engine-described
 * classes that implement them. SpinManager sees only the interfaces, so it does not depend on how
 * the values are stored. The same configuration object also acts as the service's factory through
 * CreateInitializer.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Core/ServiceConfig.h"
#include "Runtime/Manager/Item/IItemBundle.h"
#include "Runtime/Manager/Item/ScriptableItem.h"

namespace Zorvane {

/// One slot of the wheel.
class ISpinItemConfig {
public:
    virtual ~ISpinItemConfig() = default;

    virtual ItemBundle Bundle() const = 0;
    /// Its chance, relative to the other slots.
    virtual float Weight() const = 0;
};

using SpinItemConfigs = std::vector<std::shared_ptr<const ISpinItemConfig>>;

class ISpinManagerConfig {
public:
    virtual ~ISpinManagerConfig() = default;

    virtual std::string DataKey() const = 0;
    /// The store item that pays for a spin.
    virtual std::string SpinItemId() const = 0;
    /// Seconds.
    virtual int FreeSpinInterval() const = 0;
    virtual SpinItemConfigs Items() const = 0;
};

/// Builds the spin-wheel service.
class ScriptableSpinManagerConfig final : public ScriptableServiceConfig, public ISpinManagerConfig {
public:
    class SpinItemConfig final : public ISpinItemConfig {
    public:
        static void Describe(Engine::TypeBuilder<SpinItemConfig>& type);

        // Builds a new bundle at each call from the item's id and the amount; the item has to be
        // set by then.
        ItemBundle Bundle() const override { return {RequireItem(_item).Id(), _amount}; }
        // Only the ratio counts: weights 1 and 3 give the same odds as 10 and 30, one in four and
        // three in four.
        float Weight() const override { return _weight; }

    private:
        std::shared_ptr<ScriptableItem> _item;
        int _amount = 0;    ///< Of the item.
        float _weight = 0;  ///< Relative to the other items'.
    };

    static void Describe(Engine::TypeBuilder<ScriptableSpinManagerConfig>& type);

    std::string DataKey() const override { return _dataKey; }
    std::string SpinItemId() const override { return RequireItem(_spinItem).Id(); }
    int FreeSpinInterval() const override { return _freeSpinInterval; }
    // Copies the list at each call, converting each pointer to the const interface; the slots
    // themselves stay shared.
    SpinItemConfigs Items() const override { return {_items.begin(), _items.end()}; }

    const Engine::Type& Service() const override;
    ServiceTypes DependentServices() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;

private:
    void Validate() const;

    // The free-spin timestamp is saved and loaded under this key, so after a change the time
    // stored under the old key is no longer read.
    std::string _dataKey = "spin_manager_data";
    std::shared_ptr<ScriptableItem> _spinItem;
    int _freeSpinInterval = 0;  ///< Seconds between free spins.
    std::vector<std::shared_ptr<SpinItemConfig>> _items;
};

}  // namespace Zorvane
