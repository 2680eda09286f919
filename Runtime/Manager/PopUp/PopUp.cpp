#include "Runtime/Manager/PopUp/PopUp.h"

#include "Engine/Tween/Tweens.h"

using namespace Engine;

namespace Zorvane {
namespace {

constexpr Vector3 Rise{0, 50, 0};

}  // namespace

void PopUp::Describe(TypeBuilder<PopUp>& type) {
    type.Base<Component>()
        .Field("_contentText", &PopUp::_contentText)
        .Field("_panel", &PopUp::_panel)
        .Field("_shade", &PopUp::_shade);
}

Task<> PopUp::Show(float moveDuration, float waitDuration, float fadeDuration) {
    SceneObject& rising = _panel ? _panel->Owner() : _contentText->Owner();
    Sequence show = Sequence(*this)
                        .Append(Tweens::LocalMoveBy(rising, Rise, moveDuration))
                        .AppendInterval(waitDuration)
                        .Append(Tweens::Fade(*_contentText, 0, fadeDuration));
    for (const Ref<Image>& image : {_panel, _shade}) {
        if (image) {
            show = show.Join(Tweens::Fade(*image, 0, fadeDuration));
        }
    }
    return show.AppendCallback([this] { Owner().Destroy(); }).AsTask();
}

}  // namespace Zorvane
