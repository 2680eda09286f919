#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Core/ServiceConfig.h"
#include "Runtime/Manager/Item/ScriptableItem.h"

namespace Zorvane {

/// A store item that gives a time of unlimited hearts when it is gained.
class IUnlimitedHeartItemConfig {
public:
    virtual ~IUnlimitedHeartItemConfig() = default;

    virtual std::string Id() const = 0;
    /// Seconds for each unit.
    virtual int Duration() const = 0;
};

using UnlimitedHeartItemConfigs = std::vector<std::shared_ptr<const IUnlimitedHeartItemConfig>>;

class IHeartManagerConfig {
public:
    virtual ~IHeartManagerConfig() = default;

    virtual std::string DataKey() const = 0;
    /// The store item whose balance is the hearts.
    virtual std::string ItemId() const = 0;
    /// Seconds for each heart; 0 or less refills nothing.
    virtual int Interval() const = 0;
    virtual int MaxBalance() const = 0;
    virtual UnlimitedHeartItemConfigs UnlimitedItems() const = 0;
};

/// Builds the heart service.
class ScriptableHeartManagerConfig final : public ScriptableServiceConfig, public IHeartManagerConfig {
public:
    class UnlimitedHeartItemConfig final : public IUnlimitedHeartItemConfig {
    public:
        static void Describe(Engine::TypeBuilder<UnlimitedHeartItemConfig>& type);

        std::string Id() const override { return RequireItem(_item).Id(); }
        int Duration() const override { return _duration; }

    private:
        std::shared_ptr<ScriptableItem> _item;
        int _duration = 0;  ///< Seconds of unlimited hearts for each item.
    };

    static void Describe(Engine::TypeBuilder<ScriptableHeartManagerConfig>& type);

    std::string DataKey() const override { return _dataKey; }
    std::string ItemId() const override { return RequireItem(_item).Id(); }
    int Interval() const override { return _interval; }
    int MaxBalance() const override { return _maxBalance; }
    UnlimitedHeartItemConfigs UnlimitedItems() const override {
        return {_unlimitedItems.begin(), _unlimitedItems.end()};
    }

    const Engine::Type& Service() const override;
    ServiceTypes DependentServices() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;

private:
    void Validate() const;

    std::string _dataKey = "heart_manager_data";
    std::shared_ptr<ScriptableItem> _item;
    int _interval = 0;    ///< Seconds for each heart to come back.
    int _maxBalance = 0;  ///< Hearts that the wait refills up to.
    std::vector<std::shared_ptr<UnlimitedHeartItemConfig>> _unlimitedItems;
};

}  // namespace Zorvane
