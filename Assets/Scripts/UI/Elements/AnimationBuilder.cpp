/*
 * Spawns a batch of icons on the current canvas and flies them from start to goal as one task.
 * Animate creates the objects, BuildAnimation composes the tween for each, and Fly awaits that
 * tween, then destroys the icon and reports the landing. Random values are drawn while the tweens
 * are built, so the builder's fields are not needed once Animate has returned.
 */
#include "Assets/Scripts/UI/Elements/AnimationBuilder.h"

#include <cmath>
#include <numbers>

#include "Engine/Core/Random.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Manager/Canvas/ICanvasManager.h"

using namespace Engine;

namespace App {
namespace {

Vector2 RandomInUnitDisc() {
    const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    // The square root spreads the points evenly over the disc, where a plain radius would crowd
    // the centre. A draw of 0.25 gives radius 0.5, and the disc within that radius holds a quarter
    // of the area.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Random::Range(0.0f, 1.0f));
}

// Takes its parameters by value because the coroutine outlives the call that starts it.
Task<> Fly(Ref<SceneObject> icon, Tween animation, std::function<void()> landed) {
    co_await animation;
    if (icon) {
        icon->Destroy();
    }
    if (landed) {
        landed();
    }
}

}  // namespace

AnimationBuilder& AnimationBuilder::SetAmount(int amount) {
    _amount = amount;
    return *this;
}

AnimationBuilder& AnimationBuilder::SetJumpHeight(float height) {
    _jumpHeight = height;
    return *this;
}

AnimationBuilder& AnimationBuilder::SetRandomStartDelay(float delay) {
    _randomStartDelay = delay;
    return *this;
}

AnimationBuilder& AnimationBuilder::SetRandomStartOffset(Vector2 offset) {
    _randomStartOffset = offset;
    return *this;
}

Task<> AnimationBuilder::Animate(const std::shared_ptr<Sprite>& sprite, float size, float duration, Vector2 from,
                                 Vector2 to, const std::function<void()>& callback) const {
    Canvas& canvas = Zorvane::ServiceLocator::Instance().Resolve<Zorvane::ICanvasManager>().CurrentCanvas();
    std::vector<Task<>> flights;
    for (int index = 0; index < _amount; ++index) {
        SceneObject& icon = SceneObject::Create("FlyingIcon", &canvas.Owner());
        icon.AddComponent<RectTransform>().SetSize(Vector2(size));
        Image& image = icon.AddComponent<Image>();
        image.SetSprite(sprite);
        image.SetMode(Image::Mode::Fit);
        flights.push_back(Fly(icon, BuildAnimation(icon, duration, from, to), callback));
    }
    return WhenAll(std::move(flights));
}

Tween AnimationBuilder::BuildAnimation(SceneObject& icon, float duration, Vector2 from, Vector2 to) const {
    // The random delay comes on top of the duration: for 1 second the pop-up takes 0.3 and the
    // jump 0.7, after the wait.
    const float popUp = duration * 0.3f;
    icon.SetPosition({from, 0});
    icon.SetLocalScale(Vector3(0));
    return Sequence(icon)
        .AppendInterval(Random::Range(0.0f, _randomStartDelay))
        .Append(Tweens::Scale(icon, 1.0f, popUp))
        .Join(Tweens::MoveBy(icon, {RandomInUnitDisc() * _randomStartOffset, 0}, popUp))
        .Append(Tweens::Jump(icon, {to, 0}, _jumpHeight, duration - popUp).SetEase(Ease::InExpo));
}

}  // namespace App
