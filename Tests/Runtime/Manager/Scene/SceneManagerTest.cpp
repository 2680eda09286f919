/*
 * Drives scene changes from a tap on a door to the new screen, with a plain fade or with a dialog
 * as the cover. The constructor writes small scenes, starts the shell and loads Hall, so a test
 * begins with a Room on the canvas stack. Loads started by a tap are kept in the fixture's load
 * member and awaited later. The tests watch the scene name, the strength of the fade and the
 * canvas stack, also after failures and overlapping loads.
 */
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Runtime/Manager/Dialog/Dialog.h"
#include "Runtime/Manager/Scene/ISceneManager.h"
#include "Runtime/Manager/Scene/TransitionLayer.h"
#include "Tests/Support/Player.h"
#include "Tests/Support/Runtime/ShellTest.h"

using namespace Engine;
using namespace Zorvane;
using SceneManagerExtensions::LoadScene;
using SceneManagerExtensions::LoadTransitionScene;

namespace {

/// A screen, which has its canvas on the stack while it lives.
class Room : public Component {
    static ICanvasManager& Canvases() { return ServiceLocator::Instance().Resolve<ICanvasManager>(); }

    void OnCreated() override { Canvases().PushCanvas(RequireComponent<Canvas>()); }
    // PopCanvas is not told which canvas to remove, so every push needs exactly one matching pop.
    void OnDestroyed() override { Canvases().PopCanvas(); }
};

class Curtain : public Dialog<> {};
// Left out of the dialog list below, so that asking for it fails.
class UnlistedCurtain : public Dialog<> {};

class SceneManagerTest : public ShellTest {
protected:
    SceneManagerTest() {
        // The scene files name these components as text, so the types must be registered before a
        // scene is loaded.
        Type::Register<Room, Curtain>();
        for (const char* scene : {"Scenes/Hall.json", "Scenes/Kitchen.json"}) {
            WriteResource(scene, R"({"children": {"Screen": {"include": "UI/Parts/Canvas.json", "Room": {},
                                     "children": {"Door": {"include": "UI/Parts/Button.json"}}}}})");
        }
        // A scene that loads but has no Room, for the case where the expected screen is missing.
        WriteResource("Scenes/Void.json", "{}");
        WriteResource("Curtain.json", R"({"Curtain": {}})");
        StartShell({Dialogs({"Curtain.json"})});
        Await(LoadScene<Room>(Scenes(), "Hall"));
    }

    static ISceneManager& Scenes() { return Service<ISceneManager>(); }

    /// How far the fade covers the screen; -1 while it is switched off.
    static float Cover() {
        // The search passes over objects that are switched off, so a null image means that no fade
        // is active. An alpha of 0 would still be a fade in place.
        const auto* image = TransitionLayer::GetInstance().Owner().GetComponentInChildren<Image>();
        return image ? image->GetColor().a : -1;
    }

    // Finds the door of the scene that is showing now. The listener is tied to that door, so the
    // door of the next scene starts without one.
    void OnDoor(std::function<void()> action) {
        SceneObject& door = *Player::Find("Door");
        door.RequireComponent<Button>().AddListener(door, std::move(action));
    }

    Player player;
    std::optional<Task<Ref<Room>>> load;
};

TEST_F(SceneManagerTest, ATapLeadsToAnotherSceneWhichIsPreparedBehindTheFade) {
    // Stays unfinished until the test says so, which holds the load at the point where the new
    // scene is being prepared.
    const TaskSource<> prepared;
    int taps = 0;
    OnDoor([&] {
        ++taps;
        load = Scenes().LoadScene<Room>("Kitchen", [&](Room&) { return prepared.GetTask(); });
    });
    player.Tap("Door");
    player.Tap("Door");  // The fade swallows it.
    EXPECT_EQ(Scene::Name(), "Hall");
    player.Wait(1);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(Scene::Name(), "Kitchen");
    // Kitchen is already loaded, but the cover stays complete for as long as the preparation is
    // pending.
    EXPECT_EQ(Cover(), 1);

    prepared.TrySetResult();
    const Ref<Room> room = Await(load.value());
    EXPECT_EQ(room, Scene::FindComponent<Room>());
    EXPECT_EQ(Cover(), -1);
    EXPECT_TRUE(Player::CanReach(*Player::Find("Door")));
}

TEST_F(SceneManagerTest, ATransitionDialogOutlivesTheOldSceneAndIsGoneAfterwards) {
    bool covered = false;
    OnDoor([&] {
        load = Scenes().LoadTransitionScene<Room, Curtain>("Kitchen", [&](Room&) {
            // Looked up during the preparation, when the new scene is in place: the curtain hangs
            // on the static canvas and is still active.
            covered = Service<ICanvasManager>().StaticCanvas().Owner().GetComponentInChildren<Curtain>()->IsActive();
            return Task<>();
        });
    });
    player.Tap("Door");
    const Ref<Room> room = Await(load.value());
    EXPECT_TRUE(covered);
    EXPECT_EQ(Scene::Name(), "Kitchen");
    // The old room's canvas has left the stack, and the new room's is on top.
    EXPECT_EQ(&Service<ICanvasManager>().CurrentCanvas().Owner(), &room->Owner());
    EXPECT_FALSE(Player::Find("Curtain"));
}

TEST_F(SceneManagerTest, AFailedLoadUncoversTheScreenAndPassesItsErrorOn) {
    // Whatever step fails, the caller gets the original error, and neither fade nor curtain is
    // left behind.
    const auto expectFailure = [&](Task<> failing, const std::string& message) {
        EXPECT_THAT([&] { Await(failing); }, ThrowsWith(message));
        EXPECT_EQ(Cover(), -1) << message;
        EXPECT_FALSE(Player::Find("Curtain")) << message;
    };
    expectFailure(LoadTransitionScene<Room, Curtain>(Scenes(), "Attic"), "sceneName: \"Attic\" cannot be loaded");
    // Here the scene itself loads, and the error comes only from preparing it.
    expectFailure(Scenes().LoadTransitionScene<Room, Curtain>(
                      "Kitchen", [](Room&) -> Task<> { throw std::runtime_error("unprepared"); }),
                  "unprepared");
    expectFailure(LoadTransitionScene<Room, UnlistedCurtain>(Scenes(), "Hall"), "Dialog not found");
    // Checked before Void is loaded, since that scene brings no canvas called "Screen".
    EXPECT_EQ(Service<ICanvasManager>().CurrentCanvas().Owner().Name(), "Screen");
    expectFailure(LoadScene<Room>(Scenes(), "Void"), "sceneName: \"Void\" has no");
    expectFailure(TransitionLayer::Fade(0.1f, []() -> Task<> { throw std::runtime_error("in the dark"); }),
                  "in the dark");
}

TEST_F(SceneManagerTest, OverlappingLoadsBothEndAndLeaveTheScreenClear) {
    // The second load starts in the same frame, 3 frames later or 14 frames later, and so meets
    // the first at different stages. The later request decides the final scene.
    for (const int framesApart : {0, 3, 14}) {
        const Task<> first = LoadScene<Room>(Scenes(), "Kitchen");
        Step(framesApart);
        Await(WhenAll({first, LoadScene<Room>(Scenes(), "Hall")}));
        // Leaves time for a fade that is still clearing before the cover is measured.
        Advance(1);
        EXPECT_EQ(Scene::Name(), "Hall") << framesApart;
        EXPECT_EQ(Cover(), -1) << framesApart;
    }
}

// This configuration is refused while the services start, not at the first scene change.
TEST_F(SceneManagerTest, TheAddressableFormFailsTheStartUp) {
    EXPECT_THAT([&] { StartServices({Config(R"({"$type": "ScriptableAddressableSceneManagerConfig"})")}); },
                ThrowsWith("Missing packages: "));
}

}  // namespace
