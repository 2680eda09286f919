/*
 * Registers the memory game's controller, dealer and card with the engine's type registry in a
 * single call.
 */
#include "Assets/Scripts/MiniGames/Cards/CardTypes.h"

#include "Assets/Scripts/MiniGames/Cards/Card.h"
#include "Assets/Scripts/MiniGames/Cards/CardGameController.h"
#include "Assets/Scripts/MiniGames/Cards/CardGameGenerate.h"

void RegisterCardTypes() {
    Engine::Type::Register<GameCard::Controller::CardGameController, GameCard::Controller::CardGameGenerate,
                           GameCard::Entity::Card>();
}
