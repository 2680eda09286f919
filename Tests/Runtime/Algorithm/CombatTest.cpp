/*
 * Checks when activators fire their listener and how damage is put together and passed on. The
 * activator tests share one listener and step time in whole seconds, so the fired count shows in
 * which second something happened. The damage tests follow a hit from calculator through dealer to
 * receiver.
 */
#include "Runtime/Algorithm/Activator/CooldownActivator.h"
#include "Runtime/Algorithm/Activator/SingleActivator.h"
#include "Runtime/Algorithm/Damage/Dealer/DamageDealers.h"
#include "Runtime/Algorithm/Damage/Receiver/MultiDamageReceiver.h"
#include "Tests/Runtime/Algorithm/CombatFakes.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using namespace Zorvane;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

class ActivatorTest : public EngineTest {
protected:
    /// Answers how often the listener has fired by then.
    int RunFor(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            activator->ProcessUpdate(1);
        }
        return listener->fired;
    }

    std::shared_ptr<FakeAction> listener = std::make_shared<FakeAction>();
    // At speed 0.5 a cooldown of 2 takes 2 / 0.5 = 4 seconds, hence the pairs of RunFor(3) and
    // RunFor(1) below.
    std::unique_ptr<IActivator> activator = std::make_unique<CooldownActivator>(std::make_shared<FakeStat>(0.5f), 2);
};

TEST_F(ActivatorTest, TheCooldownStartsAfterTheActionAndRunsAtTheSpeedStat) {
    const TaskSource<> swing;
    listener->action = [&] { return swing.GetTask(); };
    activator->Begin(listener);
    activator->Begin(listener);
    // The swing is still pending, so neither the second Begin nor 9 seconds of updates fire again.
    EXPECT_EQ(RunFor(9), 1);

    swing.TrySetResult();
    EXPECT_EQ(RunFor(3), 1);
    EXPECT_EQ(RunFor(1), 2);
}

TEST_F(ActivatorTest, EndingSkipsNoCooldown) {
    activator->Begin(listener);
    activator->End();
    // The cooldown from the first shot runs on through End, so this Begin has to wait out the 4
    // seconds.
    activator->Begin(listener);
    EXPECT_EQ(RunFor(3), 1);
    EXPECT_EQ(RunFor(1), 2);

    activator->End();
    EXPECT_EQ(RunFor(9), 2);
    // The cooldown ran out while the activator was ended, so this one fires at once.
    activator->Begin(listener);
    EXPECT_EQ(listener->fired, 3);
}

TEST_F(ActivatorTest, AFailedActionStopsIt) {
    listener->action = []() -> Task<> { throw std::runtime_error("jammed"); };
    activator->Begin(listener);
    // Nine seconds would cover two more cooldowns, but the count stays at 1. The exception does
    // not come out of Begin; it is collected after the next Step.
    EXPECT_EQ(RunFor(9), 1);
    Step();
    EXPECT_THAT(TakeExceptions(), ElementsAre("jammed"));
}

TEST_F(ActivatorTest, AnActionMayOutliveItsActivator) {
    const TaskSource<> swing;
    listener->action = [&] { return swing.GetTask(); };
    activator->Begin(listener);
    // Destroys the first activator while its swing is pending, so finishing the swing must not
    // reach back into it.
    activator = std::make_unique<SingleActivator>();
    swing.TrySetResult();

    activator->Begin(listener);
    // One shot from each activator; the single one does not repeat.
    EXPECT_EQ(RunFor(9), 2);
}

using DamageTest = EngineTest;

TEST_F(DamageTest, DecoratorsApplyOnTopOfCriticalHits) {
    using namespace DamageCalculatorExtensions;
    // 10 * 2 = 20 without a critical; the next line gives 10 * 2 * 2 = 40, and a duration of 0 as
    // none was set.
    EXPECT_THAT(WithMultiplier(WithDuration(Bite(0), 3), 2)->Calculate(), FieldsAre("bite", false, 20, 3));
    EXPECT_THAT(WithMultiplier(Bite(1.1f), 2)->Calculate(), FieldsAre("bite", true, 40, 0));
}

TEST_F(DamageTest, EveryMemberOfAGroupTakesEveryHit) {
    const auto victim = std::make_shared<Victim>();
    victim->position = {3, 6};
    MultiDamageReceiver group({victim, victim, std::make_shared<NullDamageReceiver>()});
    // The mean of the three members, with the null receiver counting as the origin: (3 + 3 + 0) /
    // 3 = 2 and (6 + 6 + 0) / 3 = 4.
    EXPECT_EQ(group.Position(), Vector2(2, 4));
    EXPECT_TRUE(group.TakeDamage(*Bite(0)));
    // The victim is listed twice and so takes the 10 damage twice.
    EXPECT_EQ(victim->health, 80);

    MultiDamageReceiver single({victim});
    std::vector<float> amounts;
    // Observes the group, not the victim, so the amounts show that members' hits are passed up, in
    // the order of the dealers.
    single.AddObserver({[&](float amount, bool) { amounts.push_back(amount); }});
    MultiDamageDealer({std::make_shared<DamageDealer>(Bite(2)), std::make_shared<DamageDealer>(Bite(0))})
        .Handle(single);
    EXPECT_THAT(amounts, ElementsAre(20, 10));
}

}  // namespace
