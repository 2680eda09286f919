#pragma once

#include <memory>
#include <vector>

#include "Runtime/Core/ServiceConfig.h"
#include "Runtime/Manager/Upgrade/UpgradeItemConfig.h"

namespace Zorvane {

using UpgradeItemConfigs = std::vector<std::shared_ptr<const IUpgradeItemConfig>>;

class IUpgradeManagerConfig {
public:
    virtual ~IUpgradeManagerConfig() = default;

    virtual UpgradeItemConfigs Items() const = 0;
};

/// Builds the upgrade service. Its items must not be listed in the store's configuration as well.
class ScriptableUpgradeManagerConfig final : public ScriptableServiceConfig, public IUpgradeManagerConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableUpgradeManagerConfig>& type);

    UpgradeItemConfigs Items() const override { return {_items.begin(), _items.end()}; }

    const Engine::Type& Service() const override;
    ServiceTypes DependentServices() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;

private:
    void Validate() const;

    std::vector<std::shared_ptr<ScriptableUpgradeItemConfig>> _items;
};

}  // namespace Zorvane
