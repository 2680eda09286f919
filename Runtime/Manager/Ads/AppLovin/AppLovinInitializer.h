#pragma once

#include <optional>

#include "Runtime/Core/ServiceConfig.h"

namespace Zorvane {

/// The one start of the AppLovin MAX SDK, which its ads bridge and its consent service share.
class IAppLovinInitializer {
public:
    virtual ~IAppLovinInitializer() = default;

    /// The first call starts the SDK. Answers whether that succeeded.
    virtual Engine::Task<bool> Initialize() = 0;
};

namespace Internal {

class AppLovinInitializer final : public IAppLovinInitializer,
                                  public std::enable_shared_from_this<AppLovinInitializer> {
public:
    static void Describe(Engine::TypeBuilder<AppLovinInitializer>& type);

    Engine::Task<bool> Initialize() override;

private:
    std::optional<Engine::Task<bool>> _initializer;
};

/// Every service list holds one. It leaves the SDK alone until a service asks for it.
class AppLovinInitializerConfig final : public IServiceConfig {
public:
    const Engine::Type& Service() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;
};

}  // namespace Internal
}  // namespace Zorvane
