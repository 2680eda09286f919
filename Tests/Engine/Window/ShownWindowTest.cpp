#include <cstdlib>

#include "Engine/Window/Window.h"
#include "Tests/Engine/Render/DrawingTest.h"

using namespace Engine;

/// Drawing to a window on a real display. These need an X display, and are run on a virtual one of their own.
class ShownWindowTest : public DrawingTest {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) {
            GTEST_SKIP() << "There is no X display";
        }
    }
};

TEST_F(ShownWindowTest, TheWindowShowsWhatIsDrawnFromItsFirstFrameOn) {
    Window window("Plumwick", Vector2Int(270, 480));
    Spawn(R"({"SpriteRenderer": {"sprite": "square.svg", "color": "#00ff00"}})");
    window.PresentFirstFrame();
    EXPECT_EQ(Screen::Current().size, Vector2Int(270, 480));
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(ShownAt(0, 0), Green) << frame;
        EXPECT_EQ(ShownAt(2, 0), Black) << frame;
        window.Present();
    }
}
