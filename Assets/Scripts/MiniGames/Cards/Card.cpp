/*
 * Runs a card's flips, its delayed death and its hint. A card adds itself to the game controller's
 * list on creation, and a press turns it and reports it to the controller once the turn is over.
 * _state says whether the card counts as face up. _seq holds the running flip, which ChangeState
 * completes early and a hint drops.
 */
#include "Assets/Scripts/MiniGames/Cards/Card.h"

#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/MiniGames/Cards/CardGameController.h"
#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "Runtime/Core/ServiceLocator.h"

using namespace Engine;

namespace GameCard::Entity {

namespace {

/// Seconds for each half of a flip, and for each pause.
constexpr float Beat = 0.25f;

Controller::CardGameController& Game() {
    return Zorvane::ServiceLocator::Instance().Resolve<Controller::CardGameController>();
}

}  // namespace

void Card::Describe(TypeBuilder<Card>& type) {
    type.Base<BaseEntity>().Field("activeSprite", &Card::activeSprite).Field("deActiveSprite", &Card::deActiveSprite);
}

void Card::OnCreated() {
    Game().Cards().emplace_back(*this);
}

void Card::SetFace(std::shared_ptr<Sprite> face) {
    // The name has to be read before the move empties face, which must not be null.
    type = face->Name();
    activeSprite = std::move(face);
}

void Card::OnPressed() {
    BaseEntity::OnPressed();
    if (!Settings::isPaused && CardReady()) {
        ChangeState([this] { Game().Add(*this); });
    }
}

void Card::ChangeState(std::function<void()> onTurned) {
    // _seq is emptied first, because completing the old sequence runs its callback, which can
    // store a new one there, as HideHint does.
    std::exchange(_seq, {}).Complete();
    _state = !_state;
    UpdateSprite(std::move(onTurned));
    Pindle::Utils::PlaySound(Audio::LatLaBai);
    Pindle::Utils::Vibrate();
}

void Card::UpdateSprite(std::function<void()> onTurned) {
    // Two halves of a flip and a pause, at 0.25 seconds each, make 0.75 seconds before onTurned
    // runs.
    _seq = Flip(_state ? activeSprite : deActiveSprite).AppendInterval(Beat).OnComplete(std::move(onTurned));
}

// The sprite changes at zero width, where the swap cannot be seen.
Sequence Card::Flip(std::shared_ptr<Sprite> side, float delay) {
    return Sequence(*this)
        .AppendInterval(delay)
        .Append(Tweens::Scale(Owner(), {0, 1, 1}, Beat))
        .AppendCallback([this, side = std::move(side)] { RequireComponent<SpriteRenderer>().SetSprite(side); })
        .Append(Tweens::Scale(Owner(), 1, Beat));
}

// True means that the death has begun: BaseEntity::Kill follows 0.5 seconds later, after the punch
// and the pause.
bool Card::Kill() {
    if (ready) {
        Sequence(*this)
            .Append(Tweens::PunchScale(Owner(), {0.2f, 0.2f, 1}, Beat, 2, 1))
            .AppendInterval(Beat)
            .OnComplete([this] { BaseEntity::Kill(); });
    }
    return ready;
}

void Card::ShowHint(float durationShowHint) {
    if (!ready) {
        return;
    }
    // Killed, not completed, so a press whose turn is still running is not passed on to the
    // controller.
    _seq.Kill();
    SetPressable(false);
    // The card counts as face down although its face shows, so the next press turns it up.
    _state = false;
    _seq = Flip(activeSprite).OnComplete([this, durationShowHint] { HideHint(durationShowHint); });
}

// With a durationShowHint of 2, the card starts to turn back 2 seconds after its face is up, and
// can be pressed 0.5 seconds later.
void Card::HideHint(float durationShowHint) {
    if (ready) {  // One that was matched just before the hint has died meanwhile, and stays face up.
        _seq = Flip(deActiveSprite, durationShowHint).OnComplete([this] { SetPressable(true); });
    }
}

void Card::SetPressable(bool pressable) {
    if (auto* collider = GetComponent<Collider>()) {
        collider->SetEnabled(pressable);
    }
}

}  // namespace GameCard::Entity
