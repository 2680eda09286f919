/*
 * Turns a skin configuration into a live renderer: it copies the template below the parent, sets
 * the skins and hands back the copy with a function that removes it.
 */
#include "Runtime/Animation/ScriptableAnimationSkinConfig.h"

using namespace Engine;

namespace Zorvane {

void ScriptableSpineAnimationSkinConfigImpl::Describe(TypeBuilder<ScriptableSpineAnimationSkinConfigImpl>& type) {
    using Self = ScriptableSpineAnimationSkinConfigImpl;
    type.Base<ScriptableAnimationSkinConfig>()
        .Field("_id", &Self::_id)
        .Field("_renderer", &Self::_renderer)
        .Field("_skin", &Self::_skin)
        .Field("_skins", &Self::_skins);
}

ScriptableAnimationSkinConfig::Instance ScriptableSpineAnimationSkinConfigImpl::CreateInstance(
    SceneObject& parent) const {
    SpineAnimationRenderer& renderer = Instantiate(*_renderer, &parent);
    // Either setter works whether or not the copy has been created yet, because the renderer holds
    // skins back until then.
    if (_skins.empty()) {
        renderer.SetSkinName(_skin);
    } else {
        renderer.SetSkins(_skins);
    }
    // The function captures a reference to the object and tests it first, so it does nothing if
    // the object has already gone.
    return {renderer, [object = Ref(renderer.Owner())] {
                if (object) {
                    object->Destroy();
                }
            }};
}

std::vector<std::string> ScriptableSpineAnimationSkinConfigImpl::AvailableSkins() const {
    return _renderer ? _renderer->AvailableSkins() : std::vector<std::string>();
}

}  // namespace Zorvane
