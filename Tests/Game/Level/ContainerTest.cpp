/*
 * Checks that containers accept only one type of item each, up to their limit, and can be
 * completed only when full.
 */
#include "Assets/Scripts/Level/Container/ContainerEntity.h"
#include "Tests/Support/Game/GameTest.h"

using namespace Engine;

namespace {

using ContainerTest = GameTest;

TEST_F(ContainerTest, EachTakesATypeOfItsOwnAndRefusesMoreWhenFull) {
    OpenLevel(R"({"ContainerEntityManager": {}, "children": {
        "Jar": {"ContainerEntity": {"_maxItemInContainer": 2}, "BoxCollider": {"size": [1, 1]}},
        "Tin": {"ContainerEntity": {"_maxItemInContainer": 2}}}})");
    auto& jar = Get<ContainerEntity>("Jar");
    auto& tin = Get<ContainerEntity>("Tin");
    // The first item binds Jar to "a", so it refuses "b", and Tin may no longer take "a". With 1
    // of 2 items `Kill` fails; the second "a" fills Jar, a third is refused, and `Kill` succeeds.
    EXPECT_TRUE(jar.AfterKill("a"));
    EXPECT_FALSE(jar.AfterKill("b"));
    EXPECT_FALSE(jar.Kill());
    EXPECT_FALSE(tin.AfterKill("a"));
    EXPECT_TRUE(tin.AfterKill("b"));

    EXPECT_TRUE(jar.AfterKill("a"));
    EXPECT_FALSE(jar.AfterKill("a"));
    EXPECT_TRUE(jar.Kill());
}

TEST_F(ContainerTest, ALunchBoxShutTooEarlyTakesNothingUntilItIsOpenedAgain) {
    Launch();
    player.GoToLevel("LunchBelt");
    player.Tap("CookieBox");
    EXPECT_FALSE(Get<ContainerEntity>("CookieBox").AfterKill("cookie"));
    EXPECT_TRUE(Get<ContainerEntity>("CookieBox").IsReady());
    EXPECT_NO_THROW(player.Solve());
}

}  // namespace
