/*
 * Declares the platform service together with the configuration that creates it for a service
 * list.
 */
#pragma once

#include "Runtime/Core/ServiceConfig.h"
#include "Runtime/Manager/Platform/IPlatformManager.h"

namespace Zorvane {
namespace Internal {
// A declaration is enough, since a shared_ptr member can hold an incomplete type. Users of this
// header don't depend on the implementations.
class IPlatformImpl;
}

/// Hides the implementation of the platform that the game runs on.
class PlatformManager final : public IPlatformManager {
public:
    static void Describe(Engine::TypeBuilder<PlatformManager>& type);

    PlatformManager();

    Engine::Task<> Initialize() override;
    std::string GetVersionName() const override;
    std::string GetVersionCode() const override;
    std::optional<std::string> GetAdvertisingId() const override;
    void Vibrate(float duration, int amplitude) override;
    void SendMail(std::string_view recipient, std::string_view subject, std::string_view body) override;

private:
    std::shared_ptr<Internal::IPlatformImpl> _impl;
    // Empty until the first Initialize, then kept for the life of the service.
    std::optional<Engine::Task<>> _initializer;
};

namespace Internal {

/// Part of every service list.
class PlatformManagerConfig final : public IServiceConfig {
public:
    // Names the interface and not the class, so the service is listed under what its users ask
    // for.
    const Engine::Type& Service() const override { return Engine::TypeOf<IPlatformManager>(); }
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;
};

}  // namespace Internal
}  // namespace Zorvane
