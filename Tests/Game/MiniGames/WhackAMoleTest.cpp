/*
 * Plays the mole level by waiting for a creature to rise and tapping above its hole, then reads
 * the score, the hearts and the hole records from the level's manager. Most tests open the level
 * with a few manager fields changed to make it predictable or short, and the last one plays it
 * inside the launched game.
 */
#include <algorithm>

#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/MiniGames/WhackAMole/HoleMoleDozuz.h"
#include "Assets/Scripts/MiniGames/WhackAMole/MoleDozuzGameManager.h"
#include "Assets/Scripts/MiniGames/WhackAMole/Moleling.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/Game/GameTest.h"

using namespace Engine;
using HoleInfo = MoleDozuzGameManager::HoleInfo;
using ObjectType = MoleDozuzGameManager::ObjectType;

namespace {

class WhackAMoleTest : public GameTest {
protected:
    /// The real level, with these fields of its manager changed.
    void Open(std::string_view fields) {
        // Doubled braces are literal ones for fmt, and the single pair takes `fields`, which must
        // therefore be the inside of a JSON object without its own braces.
        OpenLevel(fmt::format(R"({{"include": "Levels/WhackAMole/Level.json",
                                   "children": {{"Game": {{"MoleDozuzGameManager": {{{}}}}}}}}})",
                              fields));
    }

    static MoleDozuzGameManager& Game() { return Service<MoleDozuzGameManager>(); }

    /// Waits for a creature of that kind to be up, and answers where its hole is.
    Vector2 WaitForCreature(ObjectType type) {
        // A hole may have no creature, so the pointer is tested before anything is read through
        // it. One that has been hit down to 0 hp does not count, nor does one less than 0.6 above
        // its hole.
        const auto isUp = [type](const HoleInfo& record) {
            return record.moleling && record.hp > 0 && record.objectType == type &&
                   record.moleling->Owner().Position().y > record.hole->Owner().Position().y + 0.6f;
        };
        // Throwing on a timeout is what lets the search below use its result unchecked: no time
        // passes between the two, so the same hole is found.
        if (!player.WaitUntil([&] { return std::ranges::any_of(Game().Holes(), isUp); })) {
            throw std::runtime_error("No such creature came up");
        }
        return std::ranges::find_if(Game().Holes(), isUp)->hole->Owner().Position();
    }

    void Hit(ObjectType type) { player.Tap(Target::World(WaitForCreature(type) + Vector2(0, 1))); }
};

TEST_F(WhackAMoleTest, ACreatureScoresOnceAndOnlyWithinItsHole) {
    Open(R"("_scoreDefault": 2, "_timeCountdown": 3, "_ratioShowMoleling": 1, "_ratioShowEnemy": 0)");
    const Vector2 hole = WaitForCreature(ObjectType::Moleling);
    // The score counts down from 2 here. This tap must leave it at 2, and the two taps that
    // follow, on one creature, must take off only 1.
    player.Tap(Target::World(hole + Vector2(0, -0.85f)));  // On the part of it that is under the ground.
    EXPECT_EQ(Game().Score(), 2);

    player.Tap(Target::World(hole + Vector2(0, 1)));
    player.Tap(Target::World(hole + Vector2(0, 1)));
    EXPECT_EQ(Get<Text>("ScoreBar/Count").GetText(), "x1");
    EXPECT_EQ(Get<SpriteRenderer>("Moleling").GetSprite()->Name(), "mole-hit");
    EXPECT_TRUE(Get<BaseEntity>("Moles").IsReady());
    player.Wait(1.1f);
    EXPECT_FALSE(Player::Find("Moleling"));

    Hit(ObjectType::Moleling);
    EXPECT_FALSE(Get<BaseEntity>("Moles").IsReady());
}

TEST_F(WhackAMoleTest, AnEndlessGameCountsUpAndDownAndCostsNoHearts) {
    Open(R"("_winType": "Endless", "_scoreDefault": 0)");
    // The first enemy finds the score at 0 and must not push it to -1.
    for (const auto& [type, score] : {std::pair{ObjectType::Enemy, 0},
                                      {ObjectType::Moleling, 1},
                                      {ObjectType::Moleling, 2},
                                      {ObjectType::Enemy, 1}}) {
        Hit(type);
        EXPECT_EQ(Game().Score(), score);
    }
    EXPECT_EQ(Game().CurrentHp(), 3);
    EXPECT_TRUE(Get<BaseEntity>("Moles").IsReady());
}

TEST_F(WhackAMoleTest, ThePoolGrowsToOneCreatureAHoleAndRestsDuringAPause) {
    Open(R"("_timeCountdown": 1, "_ratioShowMoleling": 1, "_ratioShowEnemy": 1, "_durationDelay": 60)");
    Settings::isPaused = true;
    const auto shown = Scene::FindComponents<Moleling>().size();
    player.Wait(3);
    EXPECT_EQ(Scene::FindComponents<Moleling>().size(), shown);

    Settings::isPaused = false;
    player.Wait(8);
    // Passing true includes inactive creatures, so the whole pool is counted and not just those
    // that are up.
    EXPECT_EQ(Player::Find("Field")->GetComponentsInChildren<Moleling>(true).size(), 9u);
    std::vector<int> orders;
    for (const HoleInfo& record : Game().Holes()) {
        orders.push_back(record.moleling->RequireComponent<SortingGroup>().SortingOrder());
    }
    // The nine holes read as three rows of three, with the order rising by 10 for each row and
    // each column. The sixth hole, in the second row and third column, has 1 + 10 + 20 = 31.
    EXPECT_THAT(orders, testing::ElementsAre(1, 11, 21, 11, 21, 31, 21, 31, 41));
}

TEST_F(WhackAMoleTest, ThreeCactiLoseTheLevelWhichIsWonAfterARevival) {
    Launch();
    player.GoToLevel("WhackAMole");
    const int score = Game().Score();
    for (int hearts = 2; hearts >= 0; --hearts) {
        Hit(ObjectType::Enemy);
        EXPECT_EQ(Game().CurrentHp(), hearts);
    }
    EXPECT_EQ(Game().Score(), score);

    player.Click("OutOfHeartDialog/WatchAd");
    // The revival is over only when the pause has ended and the dialog has gone, and hearts are
    // read after that.
    ASSERT_TRUE(player.WaitUntil([] { return !Settings::isPaused && !Player::Find("ReviveDialog"); }));
    EXPECT_EQ(Game().CurrentHp(), 3);
    EXPECT_NO_THROW(player.Solve());
}

}  // namespace
