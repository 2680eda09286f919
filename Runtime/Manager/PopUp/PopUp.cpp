#include "Runtime/Manager/PopUp/PopUp.h"

#include "Engine/Tween/Tweens.h"

using namespace Engine;

namespace Zorvane {
namespace {

constexpr Vector3 Rise{0, 50, 0};

}  // namespace

void PopUp::Describe(TypeBuilder<PopUp>& type) {
    type.Base<Component>().Field("_contentText", &PopUp::_contentText);
}

Task<> PopUp::Show(float moveDuration, float waitDuration, float fadeDuration) {
    return Sequence(*this)
        .Append(Tweens::LocalMoveBy(_contentText->Owner(), Rise, moveDuration))
        .AppendInterval(waitDuration)
        .Append(Tweens::Fade(*_contentText, 0, fadeDuration))
        .AppendCallback([this] { Owner().Destroy(); })
        .AsTask();
}

}  // namespace Zorvane
