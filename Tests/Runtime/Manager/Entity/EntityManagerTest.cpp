/*
 * Checks how a world creates, pools, searches, updates and removes entities, and how its
 * activities share out time. The fixture writes two Sheep prefabs, loads a factory from them and
 * puts a pool and a world on top. Tests then create entities and push time through with
 * ProcessUpdate, which runs the schedule activity and the update activity. The schedule manager
 * belongs to the fixture as well, so a callback placed on it runs inside a world update. Expected
 * orders are collected as strings in one list.
 */
#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"
#include "Runtime/Manager/Entity/Activity/CameraActivity.h"
#include "Runtime/Manager/Entity/Activity/Physics2DActivity.h"
#include "Runtime/Manager/Entity/Activity/PhysicsActivity.h"
#include "Runtime/Manager/Entity/Activity/ScheduleActivity.h"
#include "Runtime/Manager/Entity/Activity/UpdateActivity.h"
#include "Runtime/Manager/Entity/EntityManager.h"
#include "Runtime/Manager/Entity/EntityPreview.h"
#include "Runtime/Manager/Entity/IEntityConfig.h"
#include "Runtime/Manager/Schedule/ScheduleManager.h"
#include "Tests/Support/Runtime/RuntimeTest.h"

using namespace Engine;
using namespace Zorvane;
using EntityManagerExtensions::CreateEntity;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

namespace {

// Derives from IEntity virtually, so that Sheep can meet its functions through Entity.
class IGrazer : public virtual IEntity {};

class Sheep : public Entity, public IGrazer {
public:
    // Tells the type system about both bases, since tests ask for a Sheep as IGrazer and as
    // Entity.
    static void Describe(TypeBuilder<Sheep>& type) { type.Base<Entity, IGrazer>(); }

    UpdateComponent& Updates() const { return RequireComponent<UpdateComponent>(); }
};

// Has no prefab, so creating one must fail.
class Wolf : public Entity {};
class Bell : public EntityComponent {};

class EntityManagerTest : public RuntimeTest {
protected:
    EntityManagerTest() {
        Type::Register<Sheep, Bell>();
        WriteResource("White.json", R"({"Sheep": {}, "UpdateComponent": {}, "Bell": {}})");
        WriteResource("Black.json", R"({"Sheep": {}})");
        // White is listed twice, so loading also has to cope with a repeated prefab.
        factory = LoadConfig<EntityFactory>(R"({"_prefabs": ["White.json", "Black.json", "White.json"]})");
        MakeWorld(1.0f / 60);
    }

    void MakeWorld(float maxTimeStep) {
        // The third argument is the longest step run at once, with 0 for no limit. Time below the
        // fourth is kept for a later update.
        world = std::make_shared<EntityManager>(registry, std::make_shared<PoolManager>(factory), maxTimeStep, 0.001f);
        world->AddActivity(std::make_shared<ScheduleActivity>(timers));
        world->AddActivity(std::make_shared<UpdateActivity>(*world));
    }

    // Runs the action in the middle of a world update: the zero-delay timer fires in the
    // ScheduleActivity during ProcessUpdate. The timer holds the action by reference, so it must
    // fire before this method returns.
    void InActivity(std::function<void()> action) {
        timers->ScheduleOnce(0, [&](IScheduleEntry&) { action(); });
        world->ProcessUpdate(0.01f);
    }

    // The world hands out this very object, so it is declared before the world and destroyed after
    // it.
    ServiceLocator registry;
    std::shared_ptr<ScheduleManager> timers = std::make_shared<ScheduleManager>();
    std::shared_ptr<EntityFactory> factory;
    std::shared_ptr<EntityManager> world;
    std::vector<std::string> events;
};

TEST_F(EntityManagerTest, AnEntityBeginsIsKilledOnceAndComesBackFromThePool) {
    world->AddObserver({.OnEntityAdded = [&](IEntity&) { events.emplace_back("added"); },
                        .OnEntityRemoved =
                            [&](IEntity& entity) {
                                events.emplace_back("removed");
                                // The entity already counts as dead while its removal is
                                // announced, so a nested Kill is refused and cannot start a second
                                // removal.
                                EXPECT_FALSE(entity.Kill());
                            }});
    auto& sheep = CreateEntity<IGrazer>(*world, [&](IGrazer& fresh) {
        events.emplace_back(fresh.IsAlive() ? "too late" : "initialized");
        fresh.AddObserver({.OnBegin = [&] { events.emplace_back("began"); }});
        // An OnEnd callback serves one life, while the observer above stays through pooling. That
        // is why the second life reports "began" again but no "ended".
        EntityExtensions::OnEnd(fresh, [&] { events.emplace_back("ended"); });
    });
    EXPECT_EQ(&sheep.ServiceLocator(), &registry);
    EXPECT_EQ(&EntityExtensions::GetEntityComponent<Bell>(sheep)->ParentEntity(), &sheep);

    EXPECT_TRUE(sheep.Kill());
    EXPECT_FALSE(sheep.Kill());
    EXPECT_THAT([&] { sheep.ServiceLocator(); }, ThrowsWith("not in a world"));
    EXPECT_THAT(world->Entities(), IsEmpty());
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("initialized", "began", "added", "removed", "ended"));

    // The pool returns the same object, so references held from an earlier life point at the new
    // one.
    EXPECT_EQ(&CreateEntity<IGrazer>(*world), &sheep);
    sheep.Kill();
    EXPECT_THAT(events, ElementsAre("began", "added", "removed"));
}

TEST_F(EntityManagerTest, TimeIsRunInWholeStepsAndARemainder) {
    std::vector<float> steps;
    timers->ScheduleUpdate([&](IScheduleEntry&, float delta) { steps.push_back(delta); });
    const auto stepsOf = [&](float delta) {
        world->ProcessUpdate(delta);
        return std::exchange(steps, {});
    };
    // 0.04 holds two steps of 1/60, and the 0.00667 left over is long enough to run as a third.
    EXPECT_THAT(stepsOf(0.04f), ElementsAre(Frame, Frame, FloatNear(0.00667f, 1e-5f)));
    EXPECT_THAT(stepsOf(Frame), ElementsAre(Frame));
    // 0.0006 is under the 0.001 minimum, so nothing runs; the next call adds its own 0.0006 and
    // runs 0.0012.
    EXPECT_THAT(stepsOf(0.0006f), IsEmpty());
    EXPECT_THAT(stepsOf(0.0006f), ElementsAre(FloatNear(0.0012f, 1e-6f)));
    // The new world uses the same timers, so the update callback above still records its steps.
    MakeWorld(0);
    EXPECT_THAT(stepsOf(0.5f), ElementsAre(0.5f));
}

TEST_F(EntityManagerTest, SearchesSeeAnActivitysChangesAtOnceAndTheListsAfterwards) {
    const Ref old = CreateEntity<Sheep>(*world);
    Ref<Sheep> fresh;
    InActivity([&] {
        fresh = CreateEntity<Sheep>(*world);
        // Killed after the creation, so that the pool cannot hand this object back as the fresh
        // one.
        old->Kill();
        EXPECT_THAT(world->FindEntities<Sheep>(), ElementsAre(fresh));
        EXPECT_THAT(world->FindComponents<UpdateComponent>(), ElementsAre(&fresh->Updates()));
        // The list stays as it was when the activity began, still holding the killed entity, while
        // the searches already follow the change.
        EXPECT_THAT(world->Entities(), ElementsAre(old.Get()));
    });
    EXPECT_THAT(world->Entities(), ElementsAre(fresh.Get()));

    InActivity([&] {
        fresh->Kill();
        CreateEntity<Sheep>(*world);
    });
    // The pool gives back the sheep killed last, so one object is removed and added within a
    // single activity and must end up listed once.
    EXPECT_THAT(world->FindEntities<Entity>(), ElementsAre(fresh.Get()));
    EXPECT_THAT(Logged(LogLevel::Warning), IsEmpty());
    // Bell is still found, but outside the cached types, and that costs a warning.
    EXPECT_EQ(world->FindComponents<Bell>().size(), 1);
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre(testing::EndsWith("Bell is not cached")));
}

TEST_F(EntityManagerTest, UpdatesRunLastFirstAndStopAfterTheStepInWhichTheEntityWasKilled) {
    const auto note = [&](std::string name) {
        return [this, name](float delta) { events.push_back(fmt::format("{} {}", name, delta)); };
    };
    auto& first = CreateEntity<Sheep>(*world);
    first.Updates().OnUpdate(note("a")).OnUpdate(note("b")).SetTimeMultiplier(2);
    // Callbacks run last first, so the kill comes before "c". The first sheep, updated after this
    // one, still gets "b" and "a" in that step with its time doubled to 0.02, and nothing in the
    // next.
    CreateEntity<Sheep>(*world).Updates().OnUpdate(note("c")).OnUpdate([&](float) { first.Kill(); });
    world->ProcessUpdate(0.01f);
    world->ProcessUpdate(0.01f);
    EXPECT_THAT(events, ElementsAre("c 0.01", "b 0.02", "a 0.02", "c 0.01"));
}

TEST_F(EntityManagerTest, FailuresLeaveTheWorldUsable) {
    EXPECT_THAT([&] { CreateEntity<Wolf>(*world); }, ThrowsWith("Cannot find prefab for type"));
    EXPECT_THAT([&] { InActivity([] { throw std::runtime_error("broken"); }); }, ThrowsWith("broken"));

    auto& survivor = CreateEntity<Sheep>(*world);
    // Destroys the scene object without Kill; the world has to drop such an entity by itself.
    CreateEntity<Sheep>(*world).Owner().Destroy();
    Step();
    world->ProcessUpdate(0.01f);
    EXPECT_THAT(world->Entities(), ElementsAre(&survivor));
    // The entity outlives its world, and Kill must still work without one.
    world.reset();
    survivor.Kill();
    EXPECT_FALSE(survivor.IsAlive());
}

TEST_F(EntityManagerTest, ATypeKeepsTheFirstTemplateThatHadIt) {
    EXPECT_EQ(factory->Create(TypeOf<Sheep>()).Owner().Name(), "White");
    // Sorting puts Black first, but Sheep was already resolved to White and keeps it. IGrazer is
    // first asked for after the sort and so gets Black.
    factory->SortItems();
    EXPECT_EQ(factory->Create(TypeOf<Sheep>()).Owner().Name(), "White");
    EXPECT_EQ(factory->Create(TypeOf<IGrazer>()).Owner().Name(), "Black");
}

TEST_F(EntityManagerTest, APreviewReplacesTheLastOne) {
    SceneObject& parent = SceneObject::Create("Definition");
    EntityPreview<Sheep> preview(parent, {1, 2, 0}, factory, [](IServiceLocator& services) -> Sheep& {
        return CreateEntity<Sheep>(services.Resolve<IEntityManager>());
    });
    preview.UpdatePreview();
    // The second update must take the first preview away, leaving one child.
    preview.UpdatePreview();
    Step();
    EXPECT_EQ(parent.ChildCount(), 1);
    EXPECT_THAT(preview.Preview()->Owner().Position(), IsNear(Vector3(1, 2, 0)));
}

TEST_F(EntityManagerTest, TheCameraFollowsItsTargetWithinTheBoard) {
    Screen::Current().size = {800, 600};
    SceneObject& camera = Spawn(R"({"Camera": {}, "CameraController": {"smoothTime": 0}})");
    camera.RequireComponent<Camera>().SetOrthographicSize(3);
    SceneObject* target = nullptr;
    CameraActivity activity(camera.RequireComponent<CameraController>(), [&] { return target; });
    const auto follow = [&](Vector2 position) {
        target = &SceneObject::Create("Target");
        target->SetPosition({position, 0});
        activity.ProcessUpdate(Frame);
        return Vector2(camera.Position());
    };

    activity.SetBoundary(10, 6, 1, 1);
    // Without a target the camera stays at the origin, even though the boundary would not allow
    // that position.
    activity.ProcessUpdate(Frame);
    EXPECT_THAT(camera.Position(), IsNear(Vector3(0)));
    // The view is 8 by 6 units. Cells are centred on whole numbers, so the board with its margin
    // ends at 10.5 and 6.5, and the camera stops half a view earlier, at 6.5 and 3.5.
    EXPECT_THAT(follow({50, 50}), IsNear(Vector2(6.5f, 3.5f)));
    EXPECT_THAT(follow({4, -50}), IsNear(Vector2(4, 1.5f)));
    activity.SetBoundary(3, 3, 0, 0);
    // A 3 by 3 board is smaller than the view, so the camera rests on its middle, from -0.5 to
    // 2.5, whatever the target does.
    EXPECT_THAT(follow({50, 50}), IsNear(Vector2(1, 1)));
    activity.ClearBoundary();
    EXPECT_THAT(follow({50, 50}), IsNear(Vector2(50, 50)));
}

TEST_F(EntityManagerTest, BodiesFallInTheWorldsTimeAndEachActivityMovesOnlyItsOwnKind) {
    Physics::SetAutoSimulation(false);
    const SceneObject& disc = Spawn(R"({"Rigidbody": {}, "CircleCollider": {}})");
    const SceneObject& ball = Spawn(R"({"Rigidbody3D": {"velocity": [0, 0, 2]}})");
    // Engine time alone must not move the bodies; only a physics activity in the world does.
    Advance(1);
    EXPECT_THAT(ball.Position(), IsNear(Vector3(0)));

    world->AddActivity(std::make_shared<PhysicsActivity>());
    world->ProcessUpdate(1);
    EXPECT_THAT(ball.Position(), IsNear(Vector3(0, -9.81f / 2, 2)));
    EXPECT_THAT(disc.Position(), IsNear(Vector3(0)));

    world->AddActivity(std::make_shared<Physics2DActivity>());
    // The disc starts falling now and does not catch up on the second before: it drops about 4.9,
    // not 19.6.
    world->ProcessUpdate(1);
    EXPECT_NEAR(disc.Position().y, -9.81f / 2, 0.2f);
}

}  // namespace
