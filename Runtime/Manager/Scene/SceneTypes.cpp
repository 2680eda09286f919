/*
 * Registers the overlay component and the concrete scene assets with the engine's type system; the
 * base asset types they derive from are not listed.
 */
#include "Runtime/Manager/Scene/SceneTypes.h"

#include "Runtime/Manager/Scene/SceneManagerConfig.h"
#include "Runtime/Manager/Scene/TransitionLayer.h"

namespace Zorvane {

void RegisterSceneTypes() {
    Engine::Type::Register<TransitionLayer, Internal::ScriptableSceneTransitionFadeConfig,
                           Internal::ScriptableSceneManagerConfigImpl,
                           Internal::ScriptableAddressableSceneManagerConfig>();
}

}  // namespace Zorvane
