/*
 * Drives one overlay image for every fade. The image is activated before it fades in and switched
 * off when a fade out completes. Both directions go through `Play`, which holds the current tween,
 * so a new fade replaces the old one whichever way it ran.
 */
#include "Runtime/Manager/Scene/TransitionLayer.h"

#include "Engine/Core/System.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine;

namespace Zorvane {

void TransitionLayer::Describe(TypeBuilder<TransitionLayer>& type) {
    type.Base<Component>().Field("_image", &TransitionLayer::_image);
}

TransitionLayer& TransitionLayer::GetInstance() {
    auto& instance = Shared<Ref<TransitionLayer>>();
    if (!instance) {
        SceneObject& overlay = Instantiate(Resources::LoadTemplate("ZV/Prefabs/Auxiliary/TransitionLayer"));
        // Otherwise the scene load between the two fades would remove the cover along with the old
        // scene.
        overlay.KeepAcrossScenes();
        instance = overlay.RequireComponent<TransitionLayer>();
    }
    return *instance;
}

Task<> TransitionLayer::FadeIn(float duration) {
    TransitionLayer& layer = GetInstance();
    layer._image->Owner().SetActive(true);
    return layer.Play(Tweens::Fade(*layer._image, 1, duration));
}

Task<> TransitionLayer::FadeOut(float duration) {
    TransitionLayer& layer = GetInstance();
    Image& image = *layer._image;
    return layer.Play(Tweens::Fade(image, 0, duration).OnComplete([&image] { image.Owner().SetActive(false); }));
}

void TransitionLayer::OnCreated() {
    // Starts clear, so the first fade in begins at alpha 0 whatever colour the template holds.
    _image->SetColor(_image->GetColor().WithAlpha(0));
    _image->Owner().SetActive(false);
}

Task<> TransitionLayer::Play(Tween fade) {
    // The old fade is killed last, because whoever awaits it may start yet another.
    std::exchange(_tween, fade).Kill();
    return fade.AsTask();
}

}  // namespace Zorvane
