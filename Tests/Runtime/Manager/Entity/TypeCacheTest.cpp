/*
 * Checks the two caches behind entity lookup by type: one lists the types an object is filed
 * under, the other keeps a list of live items for each type.
 */
#include "Runtime/Manager/Entity/Entity.h"
#include "Runtime/Manager/Entity/Internal/TypeListCache.h"
#include "Runtime/Manager/Entity/Internal/TypeTreeCache.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using namespace Zorvane;
using namespace Zorvane::Internal;
using namespace Zorvane::Internal::TypeListCacheExtensions;
using testing::ElementsAre;

namespace {

class Crate : public Entity {};

namespace Left {
struct Item {};
}  // namespace Left
namespace Right {
struct Item {};
}  // namespace Right

TEST(TypeCacheTest, ATreeRunsFromTheBaseDownToTheTypeAndThenItsListedInterfaces) {
    // Crate is no IEntityComponent, so that entry must be left out of its tree.
    const std::vector interfaces{&TypeOf<IEntity>(), &TypeOf<IEntityComponent>()};
    EXPECT_THAT(TypeTreeCache<Entity>(true, interfaces).GetTree(TypeOf<Crate>()),
                ElementsAre(&TypeOf<Entity>(), &TypeOf<Crate>(), &TypeOf<IEntity>()));
    // Without the flag the base classes are skipped and only the type itself remains.
    EXPECT_THAT(TypeTreeCache<Entity>(false, {}).GetTree(TypeOf<Crate>()), ElementsAre(&TypeOf<Crate>()));
}

TEST(TypeCacheTest, TheLastItemFillsAGapAndMisuseChangesNothing) {
    TypeListCache cache;
    // Taken while the list is still empty, and expected to show every later change.
    const auto live = GetItems<Left::Item>(cache);
    const auto a = std::make_shared<Left::Item>();
    const auto b = std::make_shared<Left::Item>();
    const auto c = std::make_shared<Left::Item>();
    for (const auto& item : {a, b, c}) {
        AddItem(cache, item);
    }
    AddItem(cache, std::make_shared<Right::Item>());  // The same short name, but a list of its own.
    // The last item, c, moves into the slot of a, turning a, b, c into c, b.
    RemoveItem(cache, a);

    EXPECT_THAT([&] { AddItem(cache, b); }, ThrowsWith("Index exists item type="));
    EXPECT_THAT([&] { RemoveItem(cache, a); }, ThrowsWith("Index not exists item type="));
    EXPECT_THAT([&] { cache.AddItem(TypeOf<Right::Item>(), a); }, ThrowsWith("Cannot cast"));
    EXPECT_THAT(std::vector(live.begin(), live.end()), ElementsAre(c, b));
    // Works only if the index kept for c was updated when it moved from slot 2 to slot 0.
    RemoveItem(cache, c);
    EXPECT_THAT(std::vector(live.begin(), live.end()), ElementsAre(b));
}

}  // namespace
