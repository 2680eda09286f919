#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "Engine/Core/ScopeExit.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Texture2D.h"

namespace Zorvane {

/// Photographs templates off the screen. It sees one layer, and one unit above and below itself.
class SnapshotCamera : public Engine::Component {
public:
    /// On an object of its own, which the caller destroys.
    static SnapshotCamera& MakeSnapshotCamera(int layer);
    static SnapshotCamera& MakeSnapshotCamera(std::string_view layer);

    /// The picture of a short-lived copy of `prefab`, placed from the camera, after `initializer` has set it up.
    template <std::derived_from<Component> T>
    Engine::Texture2D TakePrefabSnapshot(const T& prefab,
                                         const std::type_identity_t<std::function<void(T&)>>& initializer,
                                         Engine::Color backgroundColor, Engine::Vector3 position,
                                         Engine::Quaternion rotation, Engine::Vector3 scale, int width, int height) {
        CheckIsTemplate(prefab.Owner());
        T& instance = Engine::Instantiate(prefab, Owner().Position() + position, rotation);
        const Engine::ScopeExit discard([&] { Discard(instance.Owner()); });
        instance.Owner().SetLocalScale(scale);
        MoveToLayer(instance.Owner());
        initializer(instance);
        return TakeSnapshot(backgroundColor, width, height);
    }

    Engine::Texture2D TakeSnapshot(Engine::Color backgroundColor, int width, int height);

private:
    static void CheckIsTemplate(const Engine::SceneObject& object);
    static void Discard(Engine::SceneObject& object);
    void MoveToLayer(Engine::SceneObject& object) const;

    Engine::Ref<Engine::Camera> _camera;
    int _layer = 0;  ///< 0 to 31: the only layer that its camera shows.
};

}  // namespace Zorvane
