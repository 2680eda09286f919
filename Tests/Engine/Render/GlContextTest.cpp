/*
 * Checks that colours stay right when the driver is loaded ahead: by a context that is destroyed
 * unused, before the first screenshot, and again after drawing.
 */
#include "Engine/Render/GlContext.h"
#include "Tests/Engine/Render/DrawingTest.h"

using namespace Engine;

using GlContextTest = DrawingTest;

TEST_F(GlContextTest, ADriverLoadedAheadLeavesDrawingAsItWas) {
    {
        GlContext unused;
        unused.LoadDriverAhead();
    }
    Shared<GlContext>().LoadDriverAhead();
    Spawn(R"({"SpriteRenderer": {"sprite": "square.svg", "color": "#00ff00"}})");
    EXPECT_EQ(ShownAt(0, 0), Green);
    EXPECT_EQ(ShownAt(2, 0), Black);
    Shared<GlContext>().LoadDriverAhead();  // Too late, and harmless.
    EXPECT_EQ(ShownAt(0, 0), Green);
}
