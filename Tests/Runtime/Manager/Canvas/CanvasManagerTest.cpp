/*
 * Checks the stack of canvases behind the current one, the errors raised once it is empty or the
 * static canvas is gone, and how the static canvas picks its scaling side.
 */
#include "Engine/UI/CanvasScaler.h"
#include "Runtime/Manager/Canvas/StaticCanvas.h"
#include "Tests/Support/Runtime/ShellTest.h"

using namespace Engine;
using namespace Zorvane;

namespace {

using CanvasManagerTest = ShellTest;

TEST_F(CanvasManagerTest, TheLastCanvasPushedIsCurrentAndAskingForAMissingOneIsAnError) {
    StartShell();
    auto& canvases = Service<ICanvasManager>();
    const Canvas& first = canvases.CurrentCanvas();
    canvases.PushCanvas(canvases.StaticCanvas());
    EXPECT_EQ(&canvases.CurrentCanvas(), &canvases.StaticCanvas());
    canvases.PopCanvas();
    EXPECT_EQ(&canvases.CurrentCanvas(), &first);

    // Removes the canvas the shell started with, which empties the stack. The static canvas is
    // destroyed next, and the step lets that take effect before the lookups are tried.
    canvases.PopCanvas();
    canvases.StaticCanvas().Owner().Destroy();
    Step();
    EXPECT_THROW(canvases.CurrentCanvas(), std::logic_error);
    EXPECT_THROW(canvases.PopCanvas(), std::logic_error);
    EXPECT_THROW(canvases.StaticCanvas(), std::logic_error);
}

TEST_F(CanvasManagerTest, ThePersistentCanvasMatchesTheShorterSideOfItsSize) {
    SceneObject& canvas = Spawn(R"({"Canvas": {}, "CanvasScaler": {"mode": "Match"}, "StaticCanvas": {}})");
    // Match is 0 when width is the shorter side and 1 when height is; a square counts as 0.
    for (const auto& [width, height, match] : {std::tuple(1080, 1920, 0), {1920, 1080, 1}, {1000, 1000, 0}}) {
        canvas.RequireComponent<StaticCanvas>().SetSize(width, height);
        EXPECT_EQ(canvas.RequireComponent<CanvasScaler>().Match(), match) << width;
    }
}

}  // namespace
