/*
 * Turns the scene assets into running objects. A transition asset is a factory for an
 * `ISceneTransition`; the manager asset names the services it depends on and builds the
 * `SceneManager` from them and that transition.
 */
#include "Runtime/Manager/Scene/SceneManagerConfig.h"

#include "Runtime/Manager/Scene/SceneManager.h"
#include "Runtime/Manager/Scene/TransitionLayer.h"

using namespace Engine;

namespace Zorvane::Internal {

void ScriptableSceneTransitionConfig::Describe(TypeBuilder<ScriptableSceneTransitionConfig>& type) {
    type.Base<Asset>();
}

void ScriptableSceneTransitionFadeConfig::Describe(TypeBuilder<ScriptableSceneTransitionFadeConfig>& type) {
    type.Base<ScriptableSceneTransitionConfig>().Field("_duration", &ScriptableSceneTransitionFadeConfig::_duration);
}

std::shared_ptr<ISceneTransition> ScriptableSceneTransitionFadeConfig::Create() const {
    // The lambdas copy the duration, so the transition does not need the asset to stay alive. With
    // 0.5, covering and uncovering take half a second each.
    return std::make_shared<ActionSceneTransition>(
        [duration = _duration] { return TransitionLayer::FadeIn(duration); },
        [duration = _duration] { return TransitionLayer::FadeOut(duration); });
}

void ScriptableSceneManagerConfig::Describe(TypeBuilder<ScriptableSceneManagerConfig>& type) {
    type.Base<ScriptableServiceConfig>();
}

void ScriptableSceneManagerConfigImpl::Describe(TypeBuilder<ScriptableSceneManagerConfigImpl>& type) {
    type.Base<ScriptableSceneManagerConfig>().Field("_transitionConfig",
                                                    &ScriptableSceneManagerConfigImpl::_transitionConfig);
}

ServiceTypes ScriptableSceneManagerConfigImpl::DependentServices() const {
    // This order fixes the indices that `CreateInitializer` reads: 0 is the canvas manager, 1 the
    // dialog manager. Change both together.
    return TypesOf<ICanvasManager, IDialogManager>();
}

std::unique_ptr<IServiceInitializer> ScriptableSceneManagerConfigImpl::CreateInitializer(const Services& services) {
    // An unset asset becomes an object that does nothing, so the manager can call its transition
    // unconditionally.
    const auto transition = _transitionConfig ? _transitionConfig->Create() : std::make_shared<NullSceneTransition>();
    return std::make_unique<ServiceInitializer>(std::make_shared<SceneManager>(
        services.at(0).As<ICanvasManager>(), services.at(1).As<IDialogManager>(), transition));
}

}  // namespace Zorvane::Internal
