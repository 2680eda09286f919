#pragma once

#include <memory>
#include <string>

#include "Runtime/Core/ServiceConfig.h"
#include "Runtime/Manager/Item/ScriptableItem.h"

namespace Zorvane {

class IBuildingManagerConfig {
public:
    virtual ~IBuildingManagerConfig() = default;

    /// The store item whose balance is the hammers.
    virtual std::string HammerItemId() const = 0;
};

namespace Internal {

/// Builds the framework's building service. A game that saves a building record of its own under
/// "building_manager_data" must leave this slot of the service list empty.
class ScriptableBuildingManagerConfig final : public ScriptableServiceConfig, public IBuildingManagerConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableBuildingManagerConfig>& type);

    std::string HammerItemId() const override { return RequireItem(_hammerItem).Id(); }

    const Engine::Type& Service() const override;
    ServiceTypes DependentServices() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;

private:
    void Validate() const;

    std::shared_ptr<ScriptableItem> _hammerItem;
};

}  // namespace Internal
}  // namespace Zorvane
