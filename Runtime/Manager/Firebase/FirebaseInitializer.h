#pragma once

#include <optional>

#include "Runtime/Core/ServiceConfig.h"
#include "Runtime/Manager/Firebase/IFirebaseInitializer.h"

namespace Zorvane::Internal {

/// Checks the SDK's dependencies, once. A check that throws counts as a no.
class FirebaseInitializer final : public IFirebaseInitializer {
public:
    static void Describe(Engine::TypeBuilder<FirebaseInitializer>& type);

    Engine::Task<bool> Initialize() override;

private:
    std::optional<Engine::Task<bool>> _initializer;
};

/// Provides the initializer without running it: that is left to its first user.
class FirebaseInitializerConfig final : public IServiceConfig {
public:
    const Engine::Type& Service() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;
};

}  // namespace Zorvane::Internal
