/*
 * Checks that ParseScreenSize takes two positive numbers joined by an x, and throws on partial,
 * zero, negative, three-part or overflowing text.
 */
#include "Engine/Window/Window.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;

TEST(WindowTest, ASizeIsTwoSaneNumbers) {
    EXPECT_EQ(ParseScreenSize("768x1024"), Vector2Int(768, 1024));
    for (const char* text : {"", "720", "720x", "x720", "0x0", "-720x1280", "720x1280x3", "99999999999x720"}) {
        EXPECT_THAT([&] { ParseScreenSize(text); }, ThrowsWith("is not a size")) << text;
    }
}
