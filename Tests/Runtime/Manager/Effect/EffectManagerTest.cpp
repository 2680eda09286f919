/*
 * Checks timed effects whose applications are counted, summed and ended one at a time. The
 * managers run on a schedule manager owned by the fixture, so time moves only when a test calls
 * ProcessUpdate, and the callbacks write words into one shared list that shows their order.
 */
#include "Runtime/Manager/Effect/EffectManager.h"
#include "Runtime/Manager/Schedule/ScheduleManager.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using namespace Zorvane;
using namespace testing;

namespace {

using namespace EffectManagerExtensions;

class EffectManagerTest : public EngineTest {
protected:
    std::shared_ptr<IEffectManager> Make(std::shared_ptr<IEffectItemConfig> config) {
        return std::make_shared<EffectManager>(timers, std::vector{std::move(config)});
    }

    std::shared_ptr<IEffectManager> MakeStackable(std::string id) {
        return Make(EffectItemConfig::CreateStackablePermanentConfig(std::move(id)));
    }

    // Accepts arguments of whatever kind and number and ignores them, so one helper fits each of
    // the callback signatures.
    auto Hear(std::string text) {
        return [this, text](auto&&...) { heard.push_back(text); };
    }

    std::shared_ptr<IScheduleManager> timers = std::make_shared<ScheduleManager>();
    std::vector<std::string> heard;
};

TEST_F(EffectManagerTest, ApplicationsAddUpAndEndOneByOne) {
    const auto effects = MakeStackable("speed");
    ApplyItem(*effects, "speed", 10, 1, 1);
    timers->ProcessUpdate(4);
    ApplyItem(*effects, "speed", 20, 1, 2);
    ApplyItem(*effects, "speed", 30, 2, 3);
    // The arguments after the name are duration, count and amount for each: 1 * 1 + 1 * 2 + 2 * 3
    // = 9.
    EXPECT_EQ(GetItemAmount(*effects, "speed"), 9);

    // Time is now 10, so the first application has ended. Of the rest, the longest lasts 30 and
    // has run for 6, since it began at 4.
    timers->ProcessUpdate(6);
    EXPECT_EQ(GetItemCount(*effects, "speed"), 3);
    EXPECT_EQ(GetItemDuration(*effects, "speed"), 30);
    EXPECT_EQ(GetItemElapsedDuration(*effects, "speed"), 6);
    // Ends one application, the one worth 2, and leaves 2 * 3 = 6.
    StopItem(*effects, "speed", false);
    EXPECT_EQ(GetItemAmount(*effects, "speed"), 6);
    effects->StopAll();
    EXPECT_FALSE(IsItemEffective(*effects, "speed"));
    EXPECT_THAT([&] { GetItemCount(*effects, "luck"); }, ThrowsWith("Invalid booster"));
}

TEST_F(EffectManagerTest, ATemporaryEffectIsExtendedByASecondApplication) {
    const auto effects =
        Make(EffectItemConfig::CreateTemporaryConfig("shield", Hear("on"), Hear("extend"), Hear("off")));
    effects->GetItem("shield")->AddObserver(
        {.OnCountChanged = [&](int count, int delta) { heard.push_back(fmt::format("{}{:+}", count, delta)); },
         .OnBegin = Hear("begin"),
         .OnEnd = Hear("end")});
    effects->AddObserver({.OnItemEnd = Hear("item end")});
    ApplyItem(*effects, "shield", 5, 1, 1);
    ApplyItem(*effects, "shield", 8, 1, 1);
    // At 7 the 5-second application is over but the 8-second one still runs, so an end is reported
    // without "off". That follows one unit of time later, when the last one ends.
    timers->ProcessUpdate(7);
    EXPECT_THAT(std::exchange(heard, {}),
                ElementsAre("1+1", "on", "begin", "2+1", "extend", "begin", "end", "item end", "2-1"));
    timers->ProcessUpdate(1);
    EXPECT_THAT(heard, ElementsAre("off", "end", "item end", "1-1"));
}

TEST_F(EffectManagerTest, AnEndCallbackMayStopItsEffectOrApplyItAgain) {
    const auto stopping = MakeStackable("speed");
    stopping->AddObserver({.OnItemEnd = [&](IEffectItem& item) {
        heard.emplace_back("end");
        // Stopping from inside the end callback reaches the other application too. The two ends
        // heard show that neither is reported twice.
        item.Stop(true);
    }});
    ApplyItem(*stopping, "speed", 5, 2, 1);
    timers->ProcessUpdate(5);
    EXPECT_THAT(heard, SizeIs(2));
    EXPECT_EQ(GetItemAmount(*stopping, "speed"), 0);

    const auto renewing = Make(std::make_shared<EffectItemConfig>("shield", 1));
    renewing->AddObserver({.OnItemEnd = [](IEffectItem& item) { item.Apply(5, 1, 2); }});
    ApplyItem(*renewing, "shield", 5, 1, 1);
    timers->ProcessUpdate(5);
    EXPECT_EQ(GetItemAmount(*renewing, "shield"), 2);
    // The callback applies the effect again while everything is being stopped. The call must still
    // return, with that one new application in place.
    renewing->StopAll();
    EXPECT_EQ(GetItemCount(*renewing, "shield"), 1);
    ApplyItem(*renewing, "shield", 5, 1, 1);
    EXPECT_TRUE(IsItemEffective(*renewing, "shield"));
}

TEST_F(EffectManagerTest, CombinedServicesPassOnOnlyBeginningsAndDisposeSilently) {
    const auto luck = MakeStackable("luck");
    const auto both = Combine(MakeStackable("speed"), luck);
    both->AddObserver({.OnItemCountChanged = Hear("count"), .OnItemBegin = Hear("begin"), .OnItemEnd = Hear("end")});
    ApplyItem(*both, "speed", 1, 1, 1);
    ApplyItem(*both, "luck", 5, 1, 1);
    // The speed effect ends here, but the combined service passes on neither ends nor count
    // changes.
    timers->ProcessUpdate(1);
    timers->ScheduleOnce(1, Hear("another's timer"));

    // Disposal cancels the timers of both effects without reporting an end, so luck stays in
    // effect past its 5 units of time. The unrelated timer on the same schedule still fires.
    both->Dispose();
    timers->ProcessUpdate(10);
    EXPECT_TRUE(IsItemEffective(*luck, "luck"));
    EXPECT_THAT(heard, ElementsAre("begin", "begin", "another's timer"));
}

}  // namespace
