#pragma once

#include <memory>
#include <vector>

#include "Assets/Scripts/Level/Grid/GirdSceneObject.h"
#include "Assets/Scripts/MiniGames/Cards/CardGameController.h"

namespace GameCard::Controller {

/// Lays out a grid of cards and deals their faces at random. With more groups than pictures, pictures repeat.
class CardGameGenerate final : public GamePlay::Activity::GirdSceneObject {
public:
    static void Describe(Engine::TypeBuilder<CardGameGenerate>& type);

private:
    void Validate() const;
    void OnFirstFrame() override;
    void GenerateCards();

    std::vector<std::shared_ptr<Engine::Sprite>> cardImages;
    int countCompare = 2;  ///< Cards to a group. The controller's count must be the same.

    CardList _cards;
};

}  // namespace GameCard::Controller
