/*
 * Pins down what the game's helper functions return: formatted numbers, times and names, step
 * counters, random picks, timed text and movement, and a blend component. The timed test starts
 * its effects and then drives them with Advance, so each expected value there depends on the sum
 * of the steps before it.
 */
#include "Assets/Scripts/Level/Common/BlendOpComponent.h"
#include "Assets/Scripts/Utils/AppUtils.h"
#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using namespace App::Utils;
using namespace Pindle::Utils;

namespace {

using UtilsTest = EngineTest;

TEST_F(UtilsTest, NumbersAndTimesAreWrittenForPeople) {
    // The inputs sit at the edges: 999 and 1000 straddle the K suffix, 90000 seconds is 25 hours
    // and wraps to 01h, and 951'782'399 is the last second before 29 February 2000 in UTC.
    const std::pair<std::string, const char*> cases[] = {
        {ToString(999), "999"},
        {ToString(1000), "1K"},
        {ToString(1500), "1.5K"},
        {ToString(1234567), "1,234.6K"},
        {ToString(1500, false), "1,500"},
        {ToString(-123456), "-123,456"},
        {ValueToString(1), "100%"},
        {ValueToString(0.125f), "12.5%"},
        {ValueToString(1500), "1,500"},
        {SecondToTime(3725), "01h:02m:05s"},
        {SecondToTime(90000), "01h:00m:00s"},
        {ToDateString(951'782'399), "2000-02-28 23:59:59"},
        {FormatEnumName("BgMusic1"), "Bg Music1"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
}

TEST_F(UtilsTest, CountersCompareBeforeTheyStep) {
    float countdown = 0.01f;
    bool canDo = false;
    // Only 0.01 is left and the step is 1, yet this call still answers false, because the check
    // reads the value before the step. The same variable then runs on into CountTo, so the calls
    // depend on their order.
    Countdown(1, 5, countdown, canDo);
    EXPECT_FALSE(canDo);
    Countdown(1, 5, countdown, canDo);
    EXPECT_TRUE(canDo);
    EXPECT_TRUE(CountTo(1, 5, countdown));
    EXPECT_EQ(countdown, 0);
}

TEST_F(UtilsTest, ARandomSelectionHasNoRepeatsAndAShortListIsAnsweredWhole) {
    EXPECT_THAT(GetRandomElements(std::vector{1, 2, 3}, 3), testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_EQ(GetRandomElements(std::vector{1, 2, 3}, 2).size(), 2u);
    EXPECT_THAT(GetRandomElements(std::vector{1, 2, 3}, 4), testing::ElementsAre(1, 2, 3));
    // Three calls but one warning: asking for all 3 of 3 is fine, asking for 4 is not.
    EXPECT_EQ(Logged(LogLevel::Warning).size(), 1u);
}

TEST_F(UtilsTest, ABalanceCountsUpAndAMoveFollowsItsTarget) {
    Text& text = Spawn(R"({"RectTransform": {}, "Text": {}})").RequireComponent<Text>();
    SceneObject& bee = SceneObject::Create("Bee");
    SceneObject& flower = SceneObject::Create("Flower");
    RiseBalance(text, "+", 0, 101, 1);
    EXPECT_EQ(text.GetText(), "+0");
    DOMoveInTargetLocalSpace(bee, flower, {0, 1, 0}, 1);
    Advance(0.5f);
    EXPECT_EQ(text.GetText(), "+50");
    // Moved in mid-flight, so the bee has to end at the flower's new place plus the offset: (5, 0,
    // 0) + (0, 1, 0).
    flower.SetPosition({5, 0, 0});
    Advance(0.6f);
    EXPECT_EQ(text.GetText(), "+101");
    EXPECT_THAT(bee.Position(), IsNear(Vector3(5, 1, 0)));
}

TEST_F(UtilsTest, ALightBlendsByTheMaximumAndOnlyItself) {
    // Must come before Spawn, which finds the component by its name in the text.
    Type::Register<BlendOpComponent>();
    SceneObject& lights = Spawn(R"({"children": {
        "Glow": {"SpriteRenderer": {}, "BlendOpComponent": {}},
        "Lamp": {"SpriteRenderer": {}}}})");
    EXPECT_EQ(lights.Find("Glow")->RequireComponent<SpriteRenderer>().GetMaterial().blend, BlendMode::Max);
    EXPECT_EQ(lights.Find("Lamp")->RequireComponent<SpriteRenderer>().GetMaterial().blend, BlendMode::Normal);
}

}  // namespace
