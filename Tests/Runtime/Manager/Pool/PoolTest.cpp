/*
 * Checks the life of pooled objects: reserving, lending, giving back and outliving the pool.
 * Create returns a loan made of an instance and a destroyer, and calling the destroyer gives the
 * object back for the next Create.
 */
#include "Runtime/Manager/Pool/ComponentFactories.h"
#include "Runtime/Manager/Pool/ComponentPool.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using namespace Zorvane;

namespace {

class Pebble : public Component {};

class PoolTest : public EngineTest {
protected:
    PoolTest() {
        view.SetLocalPosition({10, 0, 0});
        prefab->SetLocalPosition({1, 2, 0});
    }

    static int IndexOf(const Pooled<Pebble>& loan) {
        return loan.instance->RequireComponent<ComponentPoolIndexer>().Index();
    }

    // The members are initialised in this order, and the factory needs the prefab and the view, so
    // it has to stay below them.
    std::shared_ptr<SceneObject> prefab = SceneObject::CreateDetached("Pebble");
    SceneObject& view = SceneObject::Create("View");
    std::shared_ptr<IComponentFactory> factory =
        FactoryExtensions::AddView(std::make_shared<PrefabComponentFactory>(prefab->AddComponent<Pebble>()), view);
    const Type& pebble = TypeOf<Pebble>();
};

TEST_F(PoolTest, ReservedAndGivenBackObjectsAreUsedBeforeNewOnesAreMade) {
    GenericComponentPool<Pebble> pool(factory, 2);
    EXPECT_FALSE(view.Child(1).IsActive());
    const auto a = pool.Create(pebble);
    const auto b = pool.Create(pebble);
    // The copy keeps the prefab's local position under the view: (10, 0, 0) plus (1, 2, 0).
    EXPECT_THAT(a.instance->Owner().Position(), IsNear(Vector3(11, 2, 0)));

    a.destroyer();
    EXPECT_FALSE(a.instance->Owner().IsActive());
    // An index of -1 marks an object that is not on loan.
    EXPECT_EQ(IndexOf(a), -1);
    EXPECT_EQ(pool.Create(pebble).instance, a.instance);
    EXPECT_TRUE(a.instance->Owner().IsActive());
    // Giving back the first loan moved the other one down to 0, so the returning object takes
    // place 1.
    EXPECT_EQ(std::pair(IndexOf(a), IndexOf(b)), std::pair(1, 0));
    EXPECT_EQ(view.ChildCount(), 2);
    pool.Create(pebble);
    EXPECT_EQ(view.ChildCount(), 3);
}

TEST_F(PoolTest, GivingBackTwiceDoesNothingEvenWhenTheObjectIsOnLoanAgain) {
    GenericComponentPool<Pebble> pool(factory, 0);
    const auto first = pool.Create(pebble);
    first.destroyer();
    first.destroyer();
    const auto second = pool.Create(pebble);
    // This loan has already ended, so its destroyer must not end the newer loan of the same
    // object.
    first.destroyer();
    EXPECT_TRUE(second.instance->Owner().IsActive());
    EXPECT_NE(pool.Create(pebble).instance, second.instance);
}

TEST_F(PoolTest, ObjectsAndThePoolMayGoInAnyOrder) {
    auto pool = std::make_unique<GenericComponentPool<Pebble>>(factory, 2);
    const auto doomed = pool->Create(pebble);
    // Destroys one object on loan and one in reserve behind the pool's back. The pool must neither
    // take back the first nor lend out the second.
    view.Child(0).Destroy();
    view.Child(1).Destroy();
    Step();
    doomed.destroyer();
    const auto fresh = pool->Create(pebble);
    pool.reset();
    // The pool is gone by now; the destroyer must cope with that, and the lent object is still
    // alive.
    fresh.destroyer();
    EXPECT_TRUE(fresh.instance);
}

TEST_F(PoolTest, AskingATemplateForAnotherTypeIsLoggedAndStillAnswered) {
    // The template holds a Pebble, so a Pebble is what comes back, and the mismatch is only
    // reported.
    EXPECT_EQ(&factory->Create(TypeOf<Component>()).GetType(), &pebble);
    EXPECT_THAT(TakeExceptions(), testing::ElementsAre(testing::StartsWith("Invalid type: expected $")));
}

}  // namespace
