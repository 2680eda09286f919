#pragma once

#include "Runtime/Core/ServiceConfig.h"
#include "Runtime/Manager/Data/IDataManager.h"
#include "Runtime/Manager/Platform/IPlatformManager.h"
#include "Runtime/Manager/Vibration/IVibrationManager.h"

namespace Zorvane {

/// Keeps its switch under "vibration_data". It is on until the user turns it off.
class VibrationManager final : public IVibrationManager, public std::enable_shared_from_this<VibrationManager> {
public:
    static void Describe(Engine::TypeBuilder<VibrationManager>& type);

    VibrationManager(std::shared_ptr<IDataManager> dataManager, std::shared_ptr<IPlatformManager> platformManager)
        : _dataManager(std::move(dataManager)), _platformManager(std::move(platformManager)) {}

    Engine::Task<> Initialize();

    bool IsVibrationEnabled() const override { return _data.isVibrationEnabled; }
    void SetVibrationEnabled(bool enabled) override;
    void Vibrate(float duration, int amplitude) override;

private:
    struct Data {
        static void Describe(Engine::TypeBuilder<Data>& type);

        bool isVibrationEnabled = false;
    };

    Engine::Task<> Start();

    std::shared_ptr<IDataManager> _dataManager;
    std::shared_ptr<IPlatformManager> _platformManager;
    std::optional<Engine::Task<>> _initializer;
    Data _data;
};

namespace Internal {

/// Part of every service list.
class VibrationManagerConfig final : public IServiceConfig {
public:
    const Engine::Type& Service() const override { return Engine::TypeOf<IVibrationManager>(); }
    ServiceTypes DependentServices() const override { return TypesOf<IDataManager, IPlatformManager>(); }
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;
};

}  // namespace Internal
}  // namespace Zorvane
