/*
 * Deals pictures to the cards of a generated grid, so that each picture goes to whole groups of
 * `countCompare` cards. The cards are collected on the first frame, after the base class has had
 * its turn, and then both lists are shuffled and walked in step.
 */
#include "Assets/Scripts/MiniGames/Cards/CardGameGenerate.h"

#include <algorithm>
#include <stdexcept>

#include "Assets/Scripts/Utils/AppUtils.h"
#include "Engine/Core/Log.h"

using namespace Engine;

namespace GameCard::Controller {

void CardGameGenerate::Describe(TypeBuilder<CardGameGenerate>& type) {
    type.Base<GirdSceneObject>()
        .Field("cardImages", &CardGameGenerate::cardImages)
        .Field("countCompare", &CardGameGenerate::countCompare)
        .Validate(&CardGameGenerate::Validate);
}

void CardGameGenerate::Validate() const {
    // Both the group size and the number of pictures are divisors in the deal, so neither may be
    // zero.
    if (countCompare < 1 || cardImages.empty() || std::ranges::count(cardImages, nullptr) > 0) {
        throw std::invalid_argument("Dealing needs pictures, and at least one card to a group");
    }
}

void CardGameGenerate::OnFirstFrame() {
    GirdSceneObject::OnFirstFrame();
    for (const Ref<SceneObject>& object : generatedObjects) {
        _cards.emplace_back(object->RequireComponent<Entity::Card>());
    }
    GenerateCards();
}

void CardGameGenerate::GenerateCards() {
    App::Utils::Shuffle(cardImages);
    // Shuffling the cards scatters each group over the grid; shuffling the pictures varies which
    // ones are used when there are more than groups.
    App::Utils::Shuffle(_cards);
    const auto groupSize = static_cast<std::size_t>(countCompare);
    // Nine cards in groups of 2 leave one over: it is logged, and the last card in shuffled order
    // is dealt no face.
    const std::size_t leftOver = _cards.size() % groupSize;
    if (leftOver != 0) {
        Log::Error("Số lượng lá bài và số lượng so sánh không phù hợp.");
    }
    for (std::size_t index = 0; index < _cards.size() - leftOver; ++index) {
        // With groups of 2 and 3 pictures, cards 0 and 1 get picture 0, and cards 6 and 7 are
        // group 3, which wraps round to picture 0.
        _cards[index]->SetFace(cardImages[index / groupSize % cardImages.size()]);
    }
}

}  // namespace GameCard::Controller
