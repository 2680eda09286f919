/*
 * Checks when a stroke cuts a fruit and what the cut leaves behind. One test feeds stroke samples
 * straight to the fruit, the other drags a real knife through several.
 */
#include "Assets/Scripts/Level/Cutting/FlashCut.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Tests/Support/Game/GameTest.h"

using namespace Engine;

namespace {

class CuttingTest : public GameTest {
protected:
    /// A knife at (0, 4), above the fruit that `children` adds.
    void OpenKitchen(std::string_view children) {
        WriteResource("Fruit.json", R"({
            "SpriteRenderer": {}, "BoxCollider": {"size": [2, 2], "isTrigger": true},
            "FlashCut": {"_distance": 0.1, "_deviationCut": [0.5, 0.5], "_localPositionCut": "Zone",
                         "_pieceList": [{"transform": "Slice", "moveTo": [3, 1]}]},
            "children": {"Zone": {}, "Slice": {}}})");
        // `children` is pasted in as bare members without outer braces. It may not be empty, as a
        // comma follows it. Doubled braces come out of the format as single ones.
        OpenLevel(fmt::format(R"({{"children": {{{}, "Blade": {{
            "position": [0, 4, -1], "tag": "Knife", "SpriteRenderer": {{}}, "CircleCollider": {{"radius": 0.3}},
            "TouchAndDragPlus": {{"_usedColliderPos": false}}, "Knife": {{"_nose": "."}}}}}}}})",
                              children));
    }
};

TEST_F(CuttingTest, OnlyALongStrokeWithItsMiddleInTheZoneCutsAlsoWhenMirrored) {
    OpenKitchen(R"("Pear": {"include": "Fruit.json", "scale": [-1, 1]})");
    auto& pear = Get<FlashCut>("Pear");
    EXPECT_FALSE(pear.UpdateFlashCut({0.3f, 0})) << "the first sample";
    EXPECT_FALSE(pear.UpdateFlashCut({0.4f, 0})) << "too short";
    // Whether measured from 0.3 or 0.4, the middle of the stroke is at 0.6 or 0.65, beyond the
    // allowed 0.5.
    EXPECT_FALSE(pear.UpdateFlashCut({0.9f, 0})) << "beside the zone";
    // Leaving ends the stroke. Otherwise the next sample would join the old ones, and from 0.9 to
    // -0.2 the middle is 0.35, inside the zone.
    pear.OnTriggerLeave(Get<Collider>("Blade"));
    EXPECT_FALSE(pear.UpdateFlashCut({-0.2f, 0})) << "the first sample of a new stroke";
    EXPECT_FALSE(Player::Find("Slice"));

    // From -0.2 to 0.1 the stroke is 0.3 long with its middle at -0.05, so it cuts.
    EXPECT_TRUE(pear.UpdateFlashCut({0.1f, 0}));
    player.Wait(0.5f);
    EXPECT_FALSE(Get<SpriteRenderer>("Pear").IsEnabled());
    EXPECT_THAT(player.WaitFor("Slice", 0).Position(), IsNear(Vector3(3, 1, 0)));
}

TEST_F(CuttingTest, AKnifeCutsOnceAndOnlyItsOwnKeyWhateverLiesBehindTheCut) {
    OpenKitchen(R"("Pear": {"include": "Fruit.json"},
        "Nut": {"include": "Fruit.json", "position": [0, 0, 1], "FlashCut": {"_distance": 9}},
        "Apple": {"include": "Fruit.json", "position": [0, 2], "FlashCut": {"_key": "other"}})");
    // The path from y = 4 to -4 crosses all three fruits. Apple has another key, and Nut asks for
    // a distance of 9, more than the 8 travelled, so only Pear is cut.
    player.Drag("Blade", Target::World({0, -4}), 0.4f);
    EXPECT_FALSE(Player::Find("Blade"));
    EXPECT_TRUE(Player::Find("Pear/Slice"));
    EXPECT_FALSE(Player::Find("Apple/Slice"));
    EXPECT_THAT(Logged(LogLevel::Info), testing::Contains("Cut Complete!").Times(1));
}

}  // namespace
