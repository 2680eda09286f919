#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Runtime/Core/ServiceConfig.h"
#include "Runtime/Manager/Analytics/IAnalyticsManager.h"
#include "Runtime/Manager/Data/IDataManager.h"

namespace Zorvane {

class IAppManager {
public:
    virtual ~IAppManager() = default;

    virtual Engine::Task<> Initialize() = 0;
};

/// Counts the launches, and from the second on reports the days since the first. Its start is all that it does.
class AppManager final : public IAppManager, public std::enable_shared_from_this<AppManager> {
public:
    struct Data {
        static void Describe(Engine::TypeBuilder<Data>& type);

        int appOpenCount = 0;                 ///< A count of launches.
        std::int64_t firstOpenTimestamp = 0;  ///< UTC Unix seconds.
    };

    static void Describe(Engine::TypeBuilder<AppManager>& type);

    AppManager(std::shared_ptr<IAnalyticsManager> analyticsManager, std::shared_ptr<IDataManager> dataManager);

    Engine::Task<> Initialize() override;

private:
    Engine::Task<> InitializeImpl();
    void RecordOpen();

    std::shared_ptr<IAnalyticsManager> _analyticsManager;
    std::shared_ptr<IDataManager> _dataManager;
    std::optional<Engine::Task<>> _initializer;
};

namespace Internal {

class AppManagerConfig final : public IServiceConfig {
public:
    const Engine::Type& Service() const override;
    ServiceTypes DependentServices() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;
};

}  // namespace Internal
}  // namespace Zorvane
