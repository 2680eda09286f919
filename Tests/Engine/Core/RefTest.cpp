#include <memory>
#include <stdexcept>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class IScore {
public:
    virtual ~IScore() = default;
    virtual int Points() const = 0;
};

class Score final : public Component, public IScore {
public:
    int Points() const override { return points; }
    int points = 7;
};

class RefTest : public EngineTest {};

// The object is destroyed at the end of the frame: until then every reference reaches it, afterwards none does,
// whatever type it was taken by, and using one throws and names the type rather than touching freed memory.
TEST_F(RefTest, AReferenceTurnsFalseWhenItsObjectIsDestroyedAndThrowsWhenUsed) {
    SceneObject& object = Spawn("{}");
    Score& score = object.AddComponent<Score>();
    const Ref<SceneObject> toObject(object);
    const Ref<Score> toScore(score);
    const Ref<IScore> byInterface(toScore);
    const Ref<Component> byBase = toScore;

    object.Destroy();
    EXPECT_TRUE(toObject && toScore && byInterface && byBase);
    EXPECT_EQ(byInterface->Points(), 7);
    Step();

    for (const bool alive : {bool(toObject), bool(toScore), bool(byInterface), bool(byBase)}) {
        EXPECT_FALSE(alive);
    }
    EXPECT_EQ(toScore, nullptr);
    EXPECT_EQ(toScore, Ref<Score>());
    EXPECT_THAT([&] { (void)byInterface->Points(); },
                ThrowsMessage<std::logic_error>(HasSubstr("IScore is not set or has been destroyed")));
    EXPECT_THROW((void)*toObject, std::logic_error);
    EXPECT_THROW((void)Ref<Score>()->points, std::logic_error);
}

// A dialog's result is read after the dialog is gone: the lock keeps the memory, not the life.
TEST_F(RefTest, ALockKeepsTheMemoryForALateReadButNotTheObjectAlive) {
    SceneObject& object = Spawn("{}");
    const Ref<Score> toScore(object.AddComponent<Score>());
    toScore->points = 9;
    const std::shared_ptr<Score> kept = toScore.Lock();

    object.Destroy();
    Step();
    EXPECT_FALSE(toScore);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->IsDestroyed());
    EXPECT_EQ(kept->points, 9);
}

struct Service {
    int calls = 0;
};

// Anything else is referred to through the shared_ptr that owns it; a bare pointer could not tell when it dies.
TEST_F(RefTest, AServiceIsReachedWhileItsOwnerKeepsItAndABarePointerIsRefused) {
    auto service = std::make_shared<Service>();
    const Ref<Service> toService(service);
    toService->calls++;
    EXPECT_EQ(service->calls, 1);

    service.reset();
    EXPECT_FALSE(toService);
    EXPECT_EQ(toService.Lock(), nullptr);

    Service loose;
    EXPECT_THROW(Ref<Service>{&loose}, std::bad_weak_ptr);
}

}  // namespace
