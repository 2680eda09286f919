/*
 * Plays a hop as one tween sequence: up with an easing out, a callback at the top, then down with
 * an easing in. The paddle's face and the spectators share it through Play, and differ in which
 * object moves, its height of rest and what runs at the top.
 */
#include "Assets/Scripts/MiniGames/Paddle/Hops.h"

#include "Assets/Scripts/Level/Common/TweenComponent.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine;

void Hop::Describe(TypeBuilder<Hop>& type) {
    type.Base<Component>().Field("bounceHeight", &Hop::bounceHeight).Field("bounceDuration", &Hop::bounceDuration);
}

void Hop::Play(SceneObject& object, float restY, std::function<void()> atTop) {
    const float half = bounceDuration / 2;
    TweenComponent::Of(object).SetTween(
        Sequence(*this)
            .Append(Tweens::LocalMoveY(object, restY + bounceHeight, half).SetEase(Ease::OutQuad))
            .AppendCallback(std::move(atTop))
            .Append(Tweens::LocalMoveY(object, restY, half).SetEase(Ease::InQuad)));
}

void JumpEffect::Describe(TypeBuilder<JumpEffect>& type) {
    type.Base<Hop>()
        .Field("spriteTransform", &JumpEffect::spriteTransform)
        .Field("mouthOpenSprite", &JumpEffect::mouthOpenSprite)
        .Field("mouthCloseSprite", &JumpEffect::mouthCloseSprite);
}

void JumpEffect::PlayJumpAnimation() {
    SetMouthOpen(true);
    // The face holds the hop, not the paddle: a drag ends the paddle's tweens, which would leave the mouth open.
    Play(*spriteTransform, 0, [this] { SetMouthOpen(false); });
}

void JumpEffect::SetMouthOpen(bool open) {
    mouthOpenSprite->SetActive(open);
    mouthCloseSprite->SetActive(!open);
}

void CatJump::PlayJumpAnimation() {
    // The height of rest was taken on the first frame, so a hop cut short by the next bounce still
    // comes down to the same place.
    TweenComponent::Of(Owner()).Kill();
    Play(Owner(), originalPosition.y);
}
