#pragma once

#include <vector>

#include "Assets/Scripts/MiniGames/Cards/Card.h"
#include "Engine/Scene/Component.h"

namespace GameCard::Controller {

using CardList = std::vector<Engine::Ref<Entity::Card>>;

class ICardGameController {
public:
    virtual ~ICardGameController() = default;
};

/// Compares the cards that are turned up: equal ones die, and others turn face down again. The level needs a result
/// check that watches the cards.
class CardGameController final : public Engine::Component, public ICardGameController {
public:
    static void Describe(Engine::TypeBuilder<CardGameController>& type);

    /// Every card of the level, dead or alive. Each adds itself.
    CardList& Cards() { return _cards; }

    /// A card has been turned up.
    void Add(Entity::Card& card);

private:
    void OnCreated() override;
    void Compare();
    void ShowHint();

    bool _hintRegister = false;   ///< Whether the hint button shows all the faces.
    float _durationShowHint = 2;  ///< Seconds.
    int countCompare = 2;         ///< Cards to a match. The dealer's count must be the same.

    CardList _cardComparing;
    CardList _cards;
};

}  // namespace GameCard::Controller
