/*
 * Checks cleaning by tools that take turns: which tool is current, what a wrong one costs in
 * hearts, and when a surface or scratch card counts as done. Tests start from one shared level and
 * patch only what they vary. Touches go through the simulated player, while the manager, surfaces
 * and cards are read directly. As the brush sits at `Tip` instead of under the finger, a touch
 * works on the surfaces without the finger going there.
 */
#include <nlohmann/json.hpp>

#include "Assets/Scripts/Level/Cleaning/ClearSpriteManager.h"
#include "Assets/Scripts/Level/Cleaning/TouchAndScratch.h"
#include "Engine/Content/Json.h"
#include "Engine/Render/WorldText.h"
#include "Tests/Support/Game/GameTest.h"

using namespace Engine;

namespace {

/// Three hearts, the tools First and Second, and two surfaces of 2 x 1 cells that lie on each other at the origin.
/// Only Rug is under the tools' key. The tools stay where they are, so that their brush is at `Tip`.
constexpr char Salon[] = R"({
    "ClearSpriteManager": {"_playerStatusConfig": {"_maxHp": 3}, "_emojiPos": "Tip",
                           "_clearSpriteEntities": ["Rug", "Mat"], "_clearTools": ["First", "Second"]},
    "children": {
        "Tip": {},
        "Knot": {"BaseEntity": {}},
        "Rug": {"BoxCollider": {"size": [2, 1]}, "GridController": {"_gridIndex": [2, 1], "_cellRadius": 0.5},
                "ClearSpriteEntity": {"key": "rug", "_gridController": "."}},
        "Mat": {"BoxCollider": {"size": [2, 1]}, "GridController": {"_gridIndex": [2, 1], "_cellRadius": 0.5},
                "ClearSpriteEntity": {"key": "mat", "_gridController": "."}},
        "Card": {"ScratchCard": {"sprite": "Levels/Common/star.svg"}},
        "Card2": {"ScratchCard": {"sprite": "Levels/Common/star.svg"}},
        "First": {"position": [-3, -3], "SpriteRenderer": {"sortingLayer": "GamePlay"}, "BoxCollider": {"size": [2, 2]},
                  "ClearTool": {"key": "rug", "_targetPos": "Tip", "_radius": [4, 4]}},
        "Second": {"position": [3, -3], "SpriteRenderer": {"sortingLayer": "GamePlay"}, "BoxCollider": {"size": [2, 2]},
                   "ClearTool": {"key": "rug", "_targetPos": "Tip", "_radius": [4, 4]}}
    }})";

class CleaningTest : public GameTest {
protected:
    /// `changes` is a merge patch for the root's children, `manager` one for its manager.
    void Open(std::string_view changes = "{}", std::string_view manager = "{}") {
        Json level = ParseJson(Salon);
        // A merge patch goes into nested objects, replaces arrays whole and removes a member whose
        // value is null. So `"ClearTool": null` takes that component off First, and
        // `TouchAndScratch` can stand in its place.
        level["children"].merge_patch(ParseJson(std::string(changes)));
        level["ClearSpriteManager"].merge_patch(ParseJson(std::string(manager)));
        OpenLevel(level.dump());
    }

    // Moves the finger 60 pixels up within 0.2 seconds, which gives a held tool several frames of
    // movement to work in.
    void Wiggle() { player.MoveTo(Target::Screen(player.Position() + Vector2(0, 60)), 0.2f); }

    void Use(const char* tool) {
        player.Press(tool);
        Wiggle();
        player.Release();
    }

    int Hearts() { return Service<ClearSpriteManager>().CurrentHp(); }
    bool IsCurrent(const char* tool) { return Service<ClearSpriteManager>().IsCurrent(Get<ClearTool>(tool)); }
    float Share(const char* card) { return Get<ScratchCard>(card).ScratchedShare(); }
};

TEST_F(CleaningTest, AToolOutOfTurnCostsOneHeartATouchAndCleansNothing) {
    Open();
    // The wiggle keeps the wrong tool moving over several frames, yet the touch as a whole costs
    // one heart, 3 to 2. The tap below is a new touch and costs the next one.
    Use("Second");
    EXPECT_EQ(Hearts(), 2);
    EXPECT_EQ(Get<ClearSpriteEntity>("Rug").CheckUpdateGrid().process, 0);
    EXPECT_NO_THROW(player.WaitFor("ImageComponent", 0.5f));
    player.Wait(1.3f);
    EXPECT_FALSE(Player::Find("ImageComponent"));

    player.Tap("Second");
    EXPECT_EQ(Hearts(), 1);
}

TEST_F(CleaningTest, AFreeToolOutOfTurnSaysWhatComesFirstAndOnlyTheNextOneCosts) {
    Open(R"({"TurnHint": {"WorldText": {}}})",
         R"({"_freeWrongTools": 1, "_turnHintText": "TurnHint", "_turnHints": ["First first!", "Then second!"]})");
    EXPECT_FALSE(Player::Find("TurnHint"));

    // The single free mistake is spent here, so the hearts stay at 3. The same mistake below costs
    // one, and the hint shows either way.
    Use("Second");
    EXPECT_EQ(Hearts(), 3);
    EXPECT_EQ(Get<WorldText>("TurnHint").Text(), "First first!");
    player.Wait(2);
    EXPECT_FALSE(Player::Find("TurnHint"));

    Use("Second");
    EXPECT_EQ(Hearts(), 2);
    EXPECT_TRUE(Player::Find("TurnHint"));
    // The right tool hides the hint at once and passes the turn on. First is then itself out of
    // turn, and its next use shows the second text, since the hints are picked by step.
    Use("First");
    EXPECT_FALSE(Player::Find("TurnHint"));
    Use("First");
    EXPECT_EQ(Get<WorldText>("TurnHint").Text(), "Then second!");
}

TEST_F(CleaningTest, TwoSurfacesCompleteOneStepAtNoCostAndTheTurnComesRound) {
    Open(R"({"Mat": {"ClearSpriteEntity": {"key": "rug"}}})");
    // One stroke finishes both surfaces, but the turn may move on only once. Were it to move once
    // for each surface, it would pass Second and be back at First.
    Use("First");
    EXPECT_TRUE(IsCurrent("Second"));
    Use("Second");
    EXPECT_TRUE(IsCurrent("First"));
    EXPECT_EQ(Hearts(), 3);
}

TEST_F(CleaningTest, AShareOfOneIsMetWhenEveryCellHasHadItsHits) {
    Open(R"({"First": {"ClearTool": {"_percentCompletedPhase": 1, "_hpPhase": 3}}})");
    auto& rug = Get<ClearSpriteEntity>("Rug");
    for (const float x : {-0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.0f}) {  // At 0 both centres are on the brush's edge.
        rug.ClearUpdate(x, 0, 0.5f);
    }
    // The cells' centres are at -0.5 and 0.5, and each needs 3 hits. The left one has 3 and the
    // right one 2, as the stroke at 0 counts for neither. If the edge counted, the right cell
    // would have its third hit already.
    EXPECT_FALSE(rug.NextStep());
    rug.ClearUpdate(0.5f, 0, 0.5f);
    EXPECT_TRUE(rug.NextStep());
}

TEST_F(CleaningTest, AnAutomaticToolThatFinishesInTheHandIsWrongOnlyInTheNextTouch) {
    Open(R"({"First": {"ClearTool": {"_autoChangeNextPhase": true, "_changeWhenBaseEntitiesCompleted": ["Knot"]}}})");
    player.Press("First");
    Wiggle();
    // Cleaning alone does not pass the turn on here: the tool also waits for Knot, which is killed
    // while First is still in the hand.
    EXPECT_TRUE(IsCurrent("First"));
    Get<BaseEntity>("Knot").Kill();
    // First is no longer the current tool but still moves in the same touch. This must cost
    // nothing; only the new touch below takes a heart.
    Wiggle();
    player.Release();
    EXPECT_TRUE(IsCurrent("Second"));
    EXPECT_EQ(Hearts(), 3);

    Use("First");
    EXPECT_EQ(Hearts(), 2);
}

TEST_F(CleaningTest, AScratchToolKillsItsListAndCanTakeItsTurnWithNoneLeft) {
    Open(R"({"First": {"ClearTool": null, "TouchAndScratch": {
        "key": "rug", "_targetPos": "Tip", "_radius": [4, 4], "_listScratchCards": [
            {"scratchCards": ["Card"], "baseEntitiesKill": ["Knot"]}]}}})");
    Use("First");
    EXPECT_EQ(Share("Card"), 1);
    EXPECT_FALSE(Get<BaseEntity>("Knot").IsReady());
    // Second's step brings the turn back to First, although the only group on First's list is
    // already scratched. An empty list must not block the turn or cost a heart.
    Use("Second");
    EXPECT_TRUE(IsCurrent("First"));
    EXPECT_EQ(Hearts(), 3);
}

TEST_F(CleaningTest, TheFirstDabOfAScratchToolIsKeptAndMadeWithItsOwnBrush) {
    Open(R"({"First": {"ClearTool": null, "TouchAndScratch": {
        "key": "rug", "_targetPos": "Tip", "_radius": [0.5, 0.5], "_listScratchCards": [
            {"scratchCards": ["Card"], "baseEntitiesKill": ["Knot"]}]}}})");
    player.Press("First");
    // Two pixels in no time give just the first dab, so a share above 0 shows that this dab is not
    // lost.
    player.MoveTo(Target::Screen(player.Position() + Vector2(0, 2)), 0);
    const float first = Share("Card");
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 1);  // Not the whole card, as a brush of the size the tool does not set would scratch.
    player.Release();
}

TEST_F(CleaningTest, RestoringCoversOneGroupAfterAnother) {
    Open(R"({"Card2": {"ScratchCard": {"brush": {"scale": [4, 4]}}},
             "First": {"ClearTool": null, "TouchAndScratch": {
                 "_scratchMode": "Restore", "_targetPos": "Tip", "_radius": [4, 4],
                 "_listScratchCards": [{"scratchCards": ["Card"]}, {"scratchCards": ["Card2"]}]}}})");
    Get<ScratchCard>("Card2").MakeScratched();
    EXPECT_EQ(Share("Card"), 1);
    // Both cards lie within the brush at `Tip`, but one touch covers only the group whose turn it
    // is. Card goes to 0 while Card2 stays at 1 until the second use.
    Use("First");
    EXPECT_EQ(Share("Card"), 0);
    EXPECT_EQ(Share("Card2"), 1);
    Use("First");
    EXPECT_EQ(Share("Card2"), 0);
}

}  // namespace
