/*
 * Builds a camera that renders on request, and holds the steps that TakePrefabSnapshot strings
 * together: refuse a scene instance, move the copy to the camera's layer, render, and discard the
 * copy. The factory stores the camera and the layer in the new component, and the later steps
 * depend on both.
 */
#include "Editor/Project/SnapshotCamera.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Scene/Layers.h"
#include "Engine/Scene/Scene.h"

using namespace Engine;

namespace Zorvane {

SnapshotCamera& SnapshotCamera::MakeSnapshotCamera(int layer) {
    if (layer < 0 || layer >= SceneObject::LayerCount) {
        throw std::out_of_range("layer argument must specify a valid layer between 0 and 31");
    }
    SceneObject& object = SceneObject::Create("Snapshot Camera");
    auto& camera = object.AddComponent<Camera>();
    camera.SetEnabled(false);
    // One bit per layer: layer 5 gives the mask 32. The range check above keeps the shift valid.
    camera.SetCullingMask(1u << layer);
    camera.SetOrthographicSize(1);

    auto& snapshotCamera = object.AddComponent<SnapshotCamera>();
    snapshotCamera._camera = camera;
    snapshotCamera._layer = layer;
    return snapshotCamera;
}

SnapshotCamera& SnapshotCamera::MakeSnapshotCamera(std::string_view layer) {
    return MakeSnapshotCamera(Layers::NameToLayer(layer));
}

Texture2D SnapshotCamera::TakeSnapshot(Color backgroundColor, int width, int height) {
    _camera->SetBackgroundColor(backgroundColor);
    return _camera->Render({width, height});
}

void SnapshotCamera::CheckIsTemplate(const SceneObject& object) {
    if (std::ranges::any_of(Scene::Roots(), [&](const SceneObject* root) { return object.IsSelfOrChildOf(*root); })) {
        throw std::invalid_argument("The template must not be a scene instance");
    }
}

/// Destruction waits for the end of the frame, and the next picture may be taken before that.
void SnapshotCamera::Discard(SceneObject& object) {
    object.SetActive(false);
    object.Destroy();
}

// Walks the whole tree, because a child left on another layer would be missing from the picture.
void SnapshotCamera::MoveToLayer(SceneObject& object) const {
    object.SetLayer(_layer);
    for (SceneObject* child : object.Children()) {
        MoveToLayer(*child);
    }
}

}  // namespace Zorvane
