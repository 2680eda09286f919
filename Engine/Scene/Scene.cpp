/*
 * Forwards each call to the shared World, which holds the scene's name and roots and takes load
 * requests.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Core/System.h"
#include "Engine/Scene/World.h"

namespace Engine::Scene {

Task<> Load(std::string name) {
    return Shared<World>().RequestScene(std::move(name));
}

const std::string& Name() {
    return Shared<World>().SceneName();
}

std::vector<SceneObject*> Roots() {
    return Shared<World>().Roots();
}

}  // namespace Engine::Scene
