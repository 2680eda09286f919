#pragma once

#include "Runtime/Core/ServiceConfig.h"
#include "Runtime/Manager/Common/MissingPackageConfig.h"
#include "Runtime/Manager/Scene/ISceneManager.h"
#include "Runtime/Manager/Scene/ISceneTransition.h"

namespace Zorvane::Internal {

/// What runs around every scene load.
class ScriptableSceneTransitionConfig : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<ScriptableSceneTransitionConfig>& type);

    virtual std::shared_ptr<ISceneTransition> Create() const = 0;
};

/// A fade through the `TransitionLayer`.
class ScriptableSceneTransitionFadeConfig final : public ScriptableSceneTransitionConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableSceneTransitionFadeConfig>& type);

    std::shared_ptr<ISceneTransition> Create() const override;

private:
    float _duration = 0;  ///< Seconds, for each half.
};

/// The kind of asset that fits the service list's scene slot.
class ScriptableSceneManagerConfig : public ScriptableServiceConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableSceneManagerConfig>& type);

    const Engine::Type& Service() const final { return Engine::TypeOf<ISceneManager>(); }
};

/// Builds the `SceneManager`.
class ScriptableSceneManagerConfigImpl final : public ScriptableSceneManagerConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableSceneManagerConfigImpl>& type);

    ServiceTypes DependentServices() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;

private:
    std::shared_ptr<ScriptableSceneTransitionConfig> _transitionConfig;  ///< None for a plain cut.
};

/// Scenes from addressable assets, whose package this build lacks.
class ScriptableAddressableSceneManagerConfig final : public MissingPackageConfig<ScriptableSceneManagerConfig> {
public:
    std::vector<std::string> MissingPackages() const override { return {"com.zorvane.addressables"}; }
};

}  // namespace Zorvane::Internal
