/*
 * Checks the life of scenes, objects and components by having small components write down each
 * hook as it is called. Witness notes creation to destruction, Ticker the updates and pauses, and
 * Thrower fails on purpose. They all share one list of events, which the fixture clears before
 * each test and TakeEvents empties on reading. The expected lists therefore state an exact order,
 * and each covers only what happened since the list was last taken.
 */
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::vector<std::string> events;

class Witness : public Component {
public:
    // The load destroys this component while the coroutine is suspended in it, and the coroutine
    // still resumes afterwards. It pushes a plain string instead of calling Note, because Note
    // reads the owner, which is gone by then too.
    Task<> OutliveScene() {
        co_await Scene::Load("Second");
        events.push_back(IsDestroyed() ? "resumed, destroyed" : "resumed, alive");
    }

    // Used to show that a wait is dropped with its owner: if the component is destroyed within the
    // second, the note must never appear.
    Task<> WaitThenNote() {
        co_await Wait(1);
        Note("waited");
    }

    void Note(const std::string& event) { events.push_back(Owner().Name() + " " + event); }

private:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first frame"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
};

class Ticker : public Component {
    void OnUpdate() override { events.push_back(Owner().Name() + " update"); }
    void OnLateUpdate() override { events.push_back(Owner().Name() + " late update"); }
    void OnApplicationPause(bool paused) override {
        events.push_back(Owner().Name() + (paused ? " paused" : " resumed"));
    }
};

class Thrower : public Component {
    void OnUpdate() override { throw std::runtime_error("broken"); }
};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        // The scene files below name Witness as a component, so the types are registered before
        // any file is loaded.
        Type::Register<Witness, Ticker, Thrower>();
        events.clear();
        WriteResource("Scenes/First.json",
                      R"({"children": {"A": {"Witness": {}, "children": {"B": {"Witness": {}}}}}})");
        WriteResource("Scenes/Second.json", R"({"children": {"C": {"Witness": {}}}})");
    }

    // Returns the events so far and leaves the list empty, so no expectation has to repeat the
    // events of an earlier one.
    static std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
};

TEST_F(SceneTest, TheOldSceneEndsBeforeTheNewOneBeginsAndQuittingEndsThat) {
    // Each stage runs through the whole tree, parent before child, before the next stage begins:
    // "B created" comes before "A enabled".
    Await(Scene::Load("First"));
    EXPECT_THAT(TakeEvents(),
                ElementsAre("A created", "B created", "A enabled", "B enabled", "A first frame", "B first frame"));

    // The old scene is disabled and destroyed completely before "C" is created. The waiting
    // coroutine resumes once the new scene is enabled but before its first frame.
    Await(Scene::FindComponent<Witness>()->OutliveScene());
    EXPECT_THAT(TakeEvents(), ElementsAre("A disabled", "B disabled", "A destroyed", "B destroyed", "C created",
                                          "C enabled", "resumed, destroyed", "C first frame"));
    Quit();
    EXPECT_THAT(TakeEvents(), ElementsAre("C disabled", "C destroyed"));
}

TEST_F(SceneTest, AFailedLoadKeepsTheSceneAndAKeptObjectSurvivesAGoodOne) {
    Await(Scene::Load("First"));
    const Ref<SceneObject> old = Scene::Roots().front();
    const Ref<SceneObject> kept = SceneObject::Create("Kept");
    kept->KeepAcrossScenes();

    // The failed load must throw before anything of the current scene is taken down, which the Ref
    // to its root shows by still being true.
    EXPECT_THAT([&] { Await(Scene::Load("Nowhere")); }, ThrowsWith("Scenes/Nowhere.json"));
    EXPECT_TRUE(old);

    Await(Scene::Load("Second"));
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    // A Ref to a destroyed object tests false, and going through it throws an error instead of
    // reaching a dead object.
    EXPECT_THAT([&] { old->Name(); }, ThrowsWith("destroyed"));
}

TEST_F(SceneTest, AnInactiveObjectIsCreatedWhenItIsFirstSwitchedOn) {
    SceneObject& object = *Spawn(R"({"children": {"A": {"active": false, "Witness": {}}}})").Find("A");
    Step();
    EXPECT_THAT(TakeEvents(), testing::IsEmpty());

    // Switched on and off within one frame, the object is created, enabled and disabled at once,
    // but sees no first frame. That comes when it is active during a step, and the creation is not
    // repeated.
    object.SetActive(true);
    object.SetActive(false);
    Step();
    object.SetActive(true);
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("A created", "A enabled", "A disabled", "A enabled", "A first frame"));
}

TEST_F(SceneTest, TimedCallsAndWaitsEndWithTheirOwner) {
    const Ref witness = SceneObject::Create("A").AddComponent<Witness>();
    int repeats = 0;
    // First called after 0.5 seconds and then every 0.1, so by 0.7 it has run at 0.5, 0.6 and 0.7:
    // three times.
    witness->CallRepeating(0.5f, 0.1f, [&] { ++repeats; });
    witness->CallLater(0.1f, [&] { ADD_FAILURE(); }, "cancelled");
    witness->CancelCalls("cancelled");
    witness->WaitThenNote();
    Advance(0.7f);
    EXPECT_EQ(repeats, 3);

    // Destroyed at 0.7 seconds, before the wait of one second is over. The repeated call and the
    // waiting task must both end here: the count stays at 3, and no unfinished task is left
    // behind.
    witness->Owner().Destroy();
    EXPECT_TRUE(witness) << "destruction waits for the end of the frame";
    Advance(1);
    EXPECT_EQ(repeats, 3);
    EXPECT_THAT(events, testing::Not(testing::Contains("A waited")));
    EXPECT_EQ(Tasks::UnfinishedCount(), 0u);
    EXPECT_EQ(witness.Lock(), nullptr);
}

TEST_F(SceneTest, EveryUpdateComesBeforeAnyLateUpdateAndAPauseReachesWhatIsEnabled) {
    auto& first = SceneObject::Create("A").AddComponent<Ticker>();
    SceneObject::Create("B").AddComponent<Ticker>();
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("A update", "B update", "A late update", "B late update"));

    // "A" is off when the pause comes and hears nothing of it, yet it hears the resuming, since it
    // is on again by then. Enabling it anew puts it behind "B" in the order of updates. The
    // updates themselves go on during the pause.
    first.SetEnabled(false);
    Application::Current().SetPaused(true);
    Step();
    first.SetEnabled(true);
    Application::Current().SetPaused(false);
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("B paused", "B update", "B late update", "B resumed", "A resumed", "B update",
                                          "A update", "B late update", "A late update"));
}

TEST_F(SceneTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    SceneObject::Create("Bad").AddComponent<Thrower>();
    // A delay of 0 is due in the next frame, so its completion shows that the frame ran on past
    // the hook that threw.
    const Task<> delay = Time::Delay(0);
    Step();
    EXPECT_TRUE(delay.IsCompleted());
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("broken (Thrower on \"Bad\")")));
}

TEST_F(SceneTest, ChildrenFollowTheirParentsTransformAndCanKeepTheirPlace) {
    SceneObject& parent =
        Spawn(R"({"position": [1, 0], "rotation": 90, "scale": 2, "children": {"Child": {"position": [1, 0, 1]}}})");
    SceneObject& child = parent.Child(0);
    // The child's (1, 0, 1) is doubled to (2, 0, 2), turned by 90 degrees to (0, 2, 2) and moved
    // by the parent's (1, 0) to (1, 2, 2).
    EXPECT_THAT(child.Position(), IsNear(Vector3(1, 2, 2)));

    parent.SetPosition({0, 0, 0});
    // Letting go of the parent keeps the place in the world, so the turn and the scale that came
    // from the parent now become the child's own.
    child.SetParent(nullptr);
    EXPECT_THAT(child.LocalPosition(), IsNear(Vector3(0, 2, 2)));
    EXPECT_THAT(child.LocalEulerAngles(), IsNear(Vector3(0, 0, 90)));
    EXPECT_THAT(child.LocalScale(), IsNear(Vector3(2)));

    child.SetEulerAngles({20, 180, -30});
    // Angles are read back from 0 up to 360, so the -30 that was set appears as 330.
    EXPECT_THAT(child.EulerAngles(), IsNear(Vector3(20, 180, 330)));
    child.SetParent(&parent);
    // The child already hangs below the parent, so this would close a circle and is refused.
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
}

}  // namespace
