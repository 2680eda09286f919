#include "Assets/Scripts/Level/Cleaning/ClearSpriteManager.h"
#include "Engine/Render/WorldText.h"
#include "Tests/Support/Game/GameTest.h"

using namespace Engine;

namespace {

/// What a player who has never seen a level tries first, through the pointer, and what the level answers.
class FirstTouchTest : public GameTest {
protected:
    void Open(std::string_view level) {
        Launch();
        player.GoToLevel(level);
    }

    void Shown(std::string_view name, std::string_view text) {
        ASSERT_TRUE(Player::Find(name)) << name << " is not shown";
        EXPECT_EQ(Get<WorldText>(name).Text(), text);
    }
};

TEST_F(FirstTouchTest, TheRugSaysTheVacuumComesFirstBeforeAWrongToolCostsAHeart) {
    Open("RugCleaning");
    const auto hearts = [] { return Service<ClearSpriteManager>().CurrentHp(); };
    ASSERT_EQ(hearts(), 3);

    player.Tap("Sponge");
    EXPECT_EQ(hearts(), 3);
    Shown("TurnHint", "Vacuum first!");

    player.Wait(2);
    player.Drag("Shower", "Rug");
    EXPECT_EQ(hearts(), 2);
    Shown("TurnHint", "Vacuum first!");
}

}  // namespace
