#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Core/ServiceConfig.h"
#include "Runtime/Manager/Item/ScriptableItem.h"

namespace Zorvane {

class IDailyRewardManagerConfig {
public:
    virtual ~IDailyRewardManagerConfig() = default;

    virtual std::string DataKey() const = 0;
    /// The store item of each day of the cycle.
    virtual std::vector<std::string> ItemIds() const = 0;
};

/// Builds the daily-reward service.
class ScriptableDailyRewardManagerConfig final : public ScriptableServiceConfig, public IDailyRewardManagerConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableDailyRewardManagerConfig>& type);

    std::string DataKey() const override { return _dataKey; }
    std::vector<std::string> ItemIds() const override;

    const Engine::Type& Service() const override;
    ServiceTypes DependentServices() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;

private:
    void Validate() const;

    std::string _dataKey = "daily_reward_data";
    std::vector<std::shared_ptr<ScriptableItem>> _items;
};

}  // namespace Zorvane
