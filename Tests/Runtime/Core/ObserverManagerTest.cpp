/*
 * Checks who is called, and in what order, when observers come and go around a dispatch or in the
 * middle of one. Listeners append their letter to one shared string, and Ring sends a notification
 * and hands that string over emptied, so its result is the exact order of calls.
 */
#include <gmock/gmock.h>

#include "Runtime/Core/MultiObserverManager.h"

using namespace Zorvane;

namespace {

struct BellObserver {
    std::function<void()> OnRung;
};

class ObserverManagerTest : public testing::Test {
protected:
    BellObserver Listener(char name) {
        return {.OnRung = [this, name] { heard += name; }};
    }

    std::string Ring(IObserverManager<BellObserver>& manager) {
        manager.Notify(&BellObserver::OnRung);
        return std::exchange(heard, {});
    }

    ObserverManager<BellObserver> bell;
    std::string heard;
};

TEST_F(ObserverManagerTest, ANewObserverTakesTheVacatedPlaceAndAStaleHandleLeavesItAlone) {
    bell.AddObserver(Listener('A'));
    const auto b = bell.AddObserver(Listener('B'));
    bell.AddObserver(Listener('C'));
    // An observer with no callback set must be skipped, as calling an empty std::function throws.
    bell.AddObserver({});
    b->Dispose();
    bell.AddObserver(Listener('D'));
    // B's place belongs to D by now, so a second disposal must not touch it.
    b->Dispose();
    EXPECT_EQ(Ring(bell), "ADC");
}

TEST_F(ObserverManagerTest, ChangesMadeByACallbackCountFromTheNextDispatch) {
    auto handle = std::make_shared<ObserverHandle>();
    handle
        ->AddObserver(bell, {.OnRung =
                                 [this, handle] {
                                     // This removes both A and B, yet B still hears the running
                                     // dispatch. The lambda goes on to use its captures, so it
                                     // must be kept alive until it returns.
                                     handle->Dispose();
                                     bell.AddObserver(Listener('E'));
                                     heard += 'A';
                                 }})
        .AddObserver(bell, Listener('B'));
    // From here on the handle lives only through the callback that captured it.
    handle.reset();
    EXPECT_EQ(Ring(bell), "AB");
    EXPECT_EQ(Ring(bell), "E");
}

TEST_F(ObserverManagerTest, OneHandleCoversSeveralManagersAndMayOutliveThem) {
    auto first = std::make_shared<ObserverManager<BellObserver>>();
    auto both = std::make_unique<MultiObserverManager<BellObserver>>(
        std::vector<std::shared_ptr<IObserverManager<BellObserver>>>{
            first, std::make_shared<ObserverManager<BellObserver>>()});
    const auto handle = both->AddObserver(Listener('A'));
    handle->AddObserver(bell, Listener('B'));
    EXPECT_EQ(Ring(*both), "AA");

    MultiObserverManager<BellObserver, int> joined(first, std::make_shared<ObserverManager<int>>());
    joined.AddObserver(7);
    // The 7 stays in the shared string until the Ring below, where the listener in first adds its
    // A.
    joined.DispatchEvent([this](const int& number) { heard += std::to_string(number); });
    EXPECT_EQ(Ring(joined), "7A");

    // The combined manager goes first; the handle must still find its listeners in first and in
    // bell.
    both.reset();
    handle->Dispose();
    EXPECT_EQ(Ring(*first) + Ring(bell), "");
}

}  // namespace
