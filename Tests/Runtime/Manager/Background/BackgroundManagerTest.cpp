/*
 * Checks that the background manager blocks input while an action runs and lets it through
 * afterwards. Locks are held open with task sources, and real taps on a temporary button show
 * which canvas still answers.
 */
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Tests/Support/Player.h"
#include "Tests/Support/Runtime/ShellTest.h"

using namespace Engine;
using namespace Zorvane;

namespace {

class BackgroundManagerTest : public ShellTest {
protected:
    BackgroundManagerTest() { StartShell(); }

    static IBackgroundManager& Background() { return Service<IBackgroundManager>(); }

    bool AnswersATap(Canvas& canvas) {
        SceneObject& button = Spawn(R"({"include": "UI/Parts/Button.json"})", &canvas.Owner());
        bool answered = false;
        button.RequireComponent<Button>().AddListener(button, [&] { answered = true; });
        Player().Tap(button);
        button.Destroy();
        // Runs a frame so that the button is gone before the next tap is tried.
        Step();
        return answered;
    }
};

TEST_F(BackgroundManagerTest, OnlyThePersistentCanvasTakesTapsUntilTheLastLockIsOver) {
    auto& canvases = Service<ICanvasManager>();
    const TaskSource<int> ad;
    const TaskSource<> other;
    // Two locks overlap. The first hands on its action's result, 7, but its end does not unlock
    // while the second is running. The second lock holds although its task is not kept.
    const Task<int> first = Background().Lock([&] { return ad.GetTask(); });
    Background().Lock([&] { return other.GetTask(); });
    EXPECT_TRUE(AnswersATap(canvases.StaticCanvas()));

    ad.TrySetResult(7);
    EXPECT_EQ(first.Result(), 7);
    Step();
    EXPECT_TRUE(Background().IsLocked());
    EXPECT_FALSE(AnswersATap(canvases.CurrentCanvas()));

    other.TrySetResult();
    EXPECT_FALSE(Background().IsLocked());
    Step();
    EXPECT_TRUE(AnswersATap(canvases.CurrentCanvas()));
}

TEST_F(BackgroundManagerTest, TheLockIsLiftedHoweverItsActionEnds) {
    // This lambda is no coroutine, so it throws while Lock calls it. The exception still arrives
    // through the returned task and not from Lock itself.
    const Task<> failed = Background().Lock([]() -> Task<> { throw std::runtime_error("no fill"); });
    EXPECT_THAT([&] { failed.Result(); }, ThrowsWith("no fill"));
    Background().Lock([] { return TaskSource<>().GetTask(); });  // Nothing can complete this one.
    Step(2);
    EXPECT_FALSE(Background().IsLocked());
    EXPECT_FALSE(Player::Find("BlockDialog"));

    WriteResource("Scenes/Empty.json", "{}");
    // The action replaces the scene while the lock is held, and the lock must still end with it.
    Await(Background().Lock([] { return Scene::Load("Empty"); }));
    EXPECT_FALSE(Background().IsLocked());
}

}  // namespace
