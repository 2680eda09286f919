/*
 * Counts how long a food has been in contact with a trigger, and turns that time into a sprite, a
 * meter reading and a finished state. A contact starts the eating and a leave stops it, while
 * `OnUpdate` adds the time in between, so progress is kept from one contact to the next. Pressing
 * and releasing only decide where the food slides back to. The pause flag holds up contacts,
 * eating and presses.
 */
#include "Assets/Scripts/MiniGames/Feeding/Food.h"

#include "Assets/Scripts/Level/Core/Settings.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine;

namespace GameDutDoAn {

void Food::Describe(TypeBuilder<Food>& type) {
    type.Base<Result>()
        .Field("putBack", &Food::putBack)
        .Field("sprites", &Food::sprites)
        .Field("duration", &Food::duration)
        .Field("mouseDown", &Food::mouseDown)
        .Field("mouseUp", &Food::mouseUp)
        .Field("_strengthVibration", &Food::_strengthVibration)
        .Field("_meter", &Food::_meter);
}

void Food::OnFirstFrame() {
    _originPosition = Owner().Position();
    Result::OnFirstFrame();
}

void Food::OnTriggerContact(Collider& /*other*/) {
    constexpr float FirstBite = 0.25f;
    if (!Settings::isPaused) {
        _eat = true;
        // Each contact counts for a quarter of a second at once, so even a brief touch makes
        // progress.
        _eatDuration += FirstBite;
        ShowMeter(true);
    }
}

void Food::OnTriggerLeave(Collider& /*other*/) {
    // The meter is hidden only by a food that was being eaten. Foods may share a meter, and an
    // idle one must not hide it from another.
    if (std::exchange(_eat, false)) {
        ShowMeter(false);
    }
}

void Food::ShowMeter(bool shown) const {
    if (_meter) {
        // Once the food is eaten the meter stays hidden, even when it is asked to show.
        _meter->Owner().SetActive(shown && !IsEaten());
        _meter->SetFillAmount(_eatDuration / duration);
    }
}

void Food::OnUpdate() {
    if (Settings::isPaused || !_eat) {
        return;
    }
    _eatDuration += Time::Delta();
    ShowMeter(true);
    if (_eatDuration > duration) {
        Owner().SetActive(false);
    }
    UpdateSprite();
}

void Food::UpdateSprite() {
    // Without sprites, or with no duration, the step below could not be used as a divisor.
    if (sprites.empty() || duration <= 0) {
        return;
    }
    const float step = duration / static_cast<float>(sprites.size());
    // With 4 sprites over 3 seconds a step is 0.75, so 1.6 seconds eaten gives index 2.
    const int index = Math::TruncateToInt(_eatDuration / step);
    Log::Info("delta = {0}   eatduration = {1}  duration = {2}  currentsprite = {3}   spriteindex = {4}", step,
              _eatDuration, duration, index, _spriteIndex);
    // The index is stored even when it is past the end, as it is once the food is eaten; the bound
    // then keeps it from being used. It starts at 0, so the first sprite is not set here and
    // should be on the renderer already.
    if (std::exchange(_spriteIndex, index) != index && index < std::ssize(sprites)) {
        RequireComponent<SpriteRenderer>().SetSprite(sprites[index]);
        Pindle::Utils::Vibrate(_strengthVibration);
    }
}

void Food::OnPressed() {
    if (Settings::isPaused) {
        return;
    }
    if (_slideBack.IsActive()) {
        _slideBack.Kill();  // Caught on its way back, it still belongs where it was going.
    } else {
        // A food at rest takes its present place as the one to return to.
        _originPosition = Owner().Position();
    }
    Pindle::Utils::PlaySound(mouseDown);
}

void Food::OnReleased() {
    if (putBack && !IsEaten()) {
        _slideBack = Tweens::Move(Owner(), _originPosition, 0.25f);
        Pindle::Utils::PlaySound(mouseUp);
    }
}

}  // namespace GameDutDoAn
