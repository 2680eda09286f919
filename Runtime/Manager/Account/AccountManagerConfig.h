/*
 * Defines the configuration base for the account service and one concrete kind, whose only content
 * is the name of the package that it lacks.
 */
#pragma once

#include "Runtime/Core/ServiceConfig.h"
#include "Runtime/Manager/Account/IAccountManager.h"
#include "Runtime/Manager/Common/MissingPackageConfig.h"

namespace Zorvane::Internal {

/// The kind of asset that fits the service list's account slot.
class ScriptableAccountManagerConfig : public ScriptableServiceConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableAccountManagerConfig>& type) {
        type.Base<ScriptableServiceConfig>();
    }

    // Final, so no derived configuration can name another service and drop out of the account
    // slot.
    const Engine::Type& Service() const final { return Engine::TypeOf<IAccountManager>(); }
};

class ScriptablePlayFabAccountManagerConfig final : public MissingPackageConfig<ScriptableAccountManagerConfig> {
public:
    std::vector<std::string> MissingPackages() const override { return {"com.zorvane.playfab"}; }
};

}  // namespace Zorvane::Internal
