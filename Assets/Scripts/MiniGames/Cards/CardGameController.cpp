/*
 * Gathers the cards that have been turned up until there are enough to compare, then settles them
 * as one batch. `Add` is the way in, and it calls `Compare` after each new card. A batch of equal
 * cards is killed with a sound and a vibration, and a mixed one is flipped back. The hint drops
 * the unfinished batch before it shows the faces.
 */
#include "Assets/Scripts/MiniGames/Cards/CardGameController.h"

#include <algorithm>
#include <utility>

#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Physics/Collider.h"
#include "Runtime/Core/ServiceLocator.h"

using namespace Engine;
using GameCard::Entity::Card;

namespace GameCard::Controller {

void CardGameController::Describe(TypeBuilder<CardGameController>& type) {
    type.Base<Component, ICardGameController>()
        .Field("_hintRegister", &CardGameController::_hintRegister)
        .Field("_durationShowHint", &CardGameController::_durationShowHint)
        .Field("countCompare", &CardGameController::countCompare);
}

void CardGameController::OnCreated() {
    Zorvane::ServiceLocator::Instance().Provide(*this);
    if (_hintRegister) {
        LevelView::Current().RegisterHintButton([self = Ref(*this)] { self->ShowHint(); });
    }
}

void CardGameController::Add(Card& card) {
    // Looked up by address, so a card reported twice cannot be matched with itself.
    if (std::ranges::find(_cardComparing, &card, &Ref<Card>::Get) == _cardComparing.end()) {
        _cardComparing.emplace_back(card);
        Compare();
    }
}

void CardGameController::Compare() {
    if (std::ssize(_cardComparing) != countCompare) {
        return;
    }
    // The pending list is emptied before the cards are touched, so a card added during the loop
    // below starts a new batch and leaves this one unchanged.
    const CardList turned = std::exchange(_cardComparing, {});
    // Each card is compared with the first. With a count of 3, types A, A, B do not match, and all
    // three turn back.
    const bool match = std::ranges::all_of(
        turned, [&](const Ref<Card>& card) { return card->EntityType() == turned.front()->EntityType(); });
    for (const Ref<Card>& card : turned) {
        if (match) {
            card->Kill();
        } else {
            card->ChangeState();
        }
    }
    if (match) {
        Pindle::Utils::PlaySound(Audio::ChonDung);
        Pindle::Utils::Vibrate();
    }
}

void CardGameController::ShowHint() {
    // The hint leaves cards face down, so one turned up earlier must not count towards the next
    // batch.
    _cardComparing.clear();
    for (const Ref<Card>& card : _cards) {
        if (!card) {
            continue;
        }
        // A card whose collider is off is in a hint already.
        if (const auto* collider = card->GetComponent<Collider>(); !collider || collider->IsEnabled()) {
            card->ShowHint(_durationShowHint);
        }
    }
}

}  // namespace GameCard::Controller
