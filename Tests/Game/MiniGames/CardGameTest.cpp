/*
 * Plays the card matching game, both on small deals of fish and plum cards and on the real level.
 * The fixture opens a generated layout, sorts the resulting cards by type, and the tests tap
 * chosen cards and wait through the turning and comparing. Results are read from the scene: how
 * many cards are left and how many show their face. Waiting times matter, since a comparison is
 * settled some time after the last tap.
 */
#include <algorithm>
#include <map>

#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/MiniGames/Cards/Card.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/Game/GameTest.h"

using namespace Engine;
using GameCard::Entity::Card;

namespace {

class CardGameTest : public GameTest {
protected:
    /// Deals fish and plums, and answers the cards by their type.
    std::map<std::string, std::vector<Card*>> Deal(std::string_view rows, int countCompare) {
        // Doubled braces are literal ones for the formatter. The compare count is inserted twice
        // because the controller and the generator must agree on it.
        OpenLevel(fmt::format(R"({{"children": {{
            "Game": {{"CardGameController": {{"countCompare": {0}, "_hintRegister": true}}}},
            "Cards": {{"CardGameGenerate": {{
                "template": "Levels/CardMatch/Card.json", "rowList": {1}, "objectSize": [2.3, 2.7], "countCompare": {0},
                "cardImages": ["Levels/CardMatch/card-fish.svg", "Levels/CardMatch/card-plum.svg"]}}}}}}}})",
                              countCompare, rows));
        // Groups cards under keys such as "card-fish". The pointers lead to cards in the scene, so
        // a group must not be tapped again once it has matched and left.
        std::map<std::string, std::vector<Card*>> cards;
        for (Card* card : Scene::FindComponents<Card>()) {
            cards[card->EntityType()].push_back(card);
        }
        return cards;
    }

    void TapAll(const std::vector<Card*>& cards) {
        for (const Card* card : cards) {
            player.Tap(*card);
        }
    }

    static std::size_t CardsLeft() { return Scene::FindComponents<Card>().size(); }

    // A card counts as face up when its current sprite is named after its type.
    static auto FacesShown() {
        return std::ranges::count_if(Scene::FindComponents<Card>(), [](const Card* card) {
            return card->RequireComponent<SpriteRenderer>().GetSprite()->Name() == card->EntityType();
        });
    }
};

TEST_F(CardGameTest, ThreeEqualCardsDieTogetherAndAMismatchTurnsAllBack) {
    auto cards = Deal("[3, 3]", 3);
    const auto& fish = cards["card-fish"];
    // The first fish is tapped twice, and the repeat must not count as a second card. Three
    // different cards are therefore up: two fish and a plum, which do not match.
    TapAll({fish.at(0), fish.at(0), fish.at(1), cards["card-plum"].at(0)});
    player.Wait(0.6f);
    EXPECT_EQ(FacesShown(), 3);
    player.Wait(1);
    EXPECT_EQ(FacesShown(), 0);
    EXPECT_EQ(CardsLeft(), 6u);

    TapAll(fish);
    // The match is not settled at once: after one second all six cards are still there, and 0.4
    // seconds later the three fish are gone.
    player.Wait(1);
    EXPECT_EQ(CardsLeft(), 6u);
    player.Wait(0.4f);
    EXPECT_EQ(CardsLeft(), 3u);
}

TEST_F(CardGameTest, PicturesRepeatAndACardThatIsLeftOverIsReported) {
    std::vector<std::size_t> groups;
    for (const auto& [type, cards] : Deal("[4, 3]", 2)) {
        groups.push_back(cards.size());
    }
    // Seven cards in pairs make three pairs from two pictures, so one picture appears four times
    // and the other twice. The seventh card has no partner and falls under a key of its own. Order
    // is left open because the map sorts by type.
    EXPECT_THAT(groups, testing::UnorderedElementsAre(4, 2, 1));
    EXPECT_THAT(Logged(LogLevel::Error), testing::ElementsAre("Số lượng lá bài và số lượng so sánh không phù hợp."));
}

TEST_F(CardGameTest, TheHintShowsEveryFaceAndForgetsTheCardThatWasUp) {
    auto cards = Deal("[2, 2]", 2);
    // Leaves one fish face up and waiting for a partner when the hint starts.
    player.Tap(*cards["card-fish"].at(0));
    player.Wait(1);
    player.Click("Controls/Hint");
    ASSERT_TRUE(player.WaitUntil([] { return FacesShown() == 4 && !Settings::isPaused; }));
    player.Wait(1);
    // These taps fall while the hint still shows the faces, so they must not select anything: four
    // cards remain and all turn back.
    TapAll(cards["card-plum"]);
    player.Wait(2);
    EXPECT_EQ(CardsLeft(), 4u);
    EXPECT_EQ(FacesShown(), 0);

    // The plums match as a fresh pair. Had the fish from before the hint still been remembered,
    // the first plum would have been compared with it.
    TapAll(cards["card-plum"]);
    player.Wait(1.5f);
    EXPECT_EQ(CardsLeft(), 2u);
}

TEST_F(CardGameTest, TheLevelIsNeverSpoiltByWildTapping) {
    Launch();
    player.GoToLevel("CardMatch");
    for (int round = 0; !GamePlayer::HasWon(); ++round) {
        // Caps the loop at 1000 taps, about 80 seconds of play, so a stuck level fails instead of
        // running forever.
        ASSERT_LT(round, 1000);
        // Faster than the cards turn, so that flips and comparisons overlap.
        if (const auto cards = Scene::FindComponents<Card>(); !cards.empty()) {
            // The list is fetched anew each round because matched cards leave the scene.
            player.Tap(*cards[Random::Range(0, static_cast<int>(cards.size()))]);
        }
        player.Wait(0.08f);
    }
}

}  // namespace
