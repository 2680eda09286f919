/*
 * Drives input bindings by hand, tick by tick, and checks when their callbacks run. Detectors say
 * whether something is down, interactions turn that into presses, holds or directions, and Then or
 * Poll binds a callback that runs from ProcessUpdate. Play calls it for two switches and writes
 * the calls of each tick as one digit, so that input and outcome line up letter by letter.
 */
#include "Runtime/Input/InputExtensions.h"
#include "Runtime/Input/Interaction/DirectionInteractions.h"
#include "Tests/Support/Runtime/RuntimeTest.h"

using namespace Engine;
using namespace Zorvane;
using namespace Zorvane::InputExtensions;
using testing::ElementsAre;

namespace {

struct Switch : IInputDetector {
    bool IsTriggered() const override { return on; }
    // Only notes the call, so that a test can see whether disposal reached the detectors.
    void Dispose() override { disposed = true; }

    bool on = false;
    bool disposed = false;
};

class InputBindingTest : public RuntimeTest {
protected:
    /// Plays the first switch ('a'), the second ('b'), both ('x') or neither, one letter a tick of 0.2 s. Answers how
    /// often `Count` was called with true in each tick.
    std::string Play(IInputAction& action, std::string_view ticks) {
        std::string counts;
        for (const char tick : ticks) {
            a->on = tick == 'a' || tick == 'x';
            b->on = tick == 'b' || tick == 'x';
            _count = '0';
            action.ProcessUpdate(0.2f);
            counts += _count;
        }
        return counts;
    }

    std::function<void(bool)> Count() {
        return [this](bool value) { _count += value ? 1 : 0; };
    }

    std::function<void(Vector2)> Record() {
        return [this](Vector2 direction) { directions.push_back(direction); };
    }

    std::shared_ptr<Switch> a = std::make_shared<Switch>();
    std::shared_ptr<Switch> b = std::make_shared<Switch>();
    std::vector<Vector2> directions;

private:
    // Counts as a digit character that Play can append directly, which holds for up to 9 calls a
    // tick.
    char _count = '0';
};

TEST_F(InputBindingTest, PressesAndHoldsPerformOnceEach) {
    EXPECT_EQ(Play(*Then(WhenPressed(a), Count()), "aaa.a"), "10001");
    // Three ticks of 0.2 s make 0.6 and pass the 0.5 needed. The first hold stops at 0.4 and the
    // gap clears it; the fourth tick of the second hold does not perform again.
    EXPECT_EQ(Play(*Then(WhenHeld(a, 0.5f), Count()), "aa.aaaa"), "0000010");
    // Here Or joins the detectors, so passing from one switch to the other without a gap remains
    // one press.
    EXPECT_EQ(Play(*Then(WhenPressed(Or(a, b)), Count()), "ab.b"), "1001");
}

TEST_F(InputBindingTest, EitherOfTwoInteractionsFiresAndPollsUntilDisposed) {
    // Poll calls back on each tick while a switch stays on, whereas Then below calls back on the
    // first only.
    EXPECT_EQ(Play(*Poll(Or(WhenPressed(a), WhenPressed(b)), Count()), "bb.a"), "1101");

    const auto action = Then(Or(WhenPressed(a), WhenPressed(b)), Count());
    EXPECT_EQ(Play(*action, "bb.a"), "1001");
    action->Dispose();
    EXPECT_TRUE(a->disposed && b->disposed);
    EXPECT_EQ(Play(*action, ".a"), "00");
}

TEST_F(InputBindingTest, ADirectionPerformsOnEveryChangeButToZero) {
    using enum MoveDirection;
    using Detectors = DirectionInteraction::Detectors;
    // The ticks are left, left, both, right, neither. The second brings no change, and the
    // opposites cancel to zero like the empty tick, so two calls remain.
    Play(*Then(std::make_shared<DirectionInteraction>(Detectors{{Left, a}, {Right, b}}), Record()), "aaxb.");
    EXPECT_THAT(std::exchange(directions, {}), ElementsAre(Vector2(-1, 0), Vector2(1, 0)));

    const auto normalized = std::make_shared<DirectionInteractionNormalizer>(
        std::make_shared<DirectionInteraction>(Detectors{{Left, a}, {Up, b}}));
    Play(*Then(normalized, Record()), "ax");
    // Left and up together become up alone rather than a diagonal.
    EXPECT_THAT(directions, ElementsAre(Vector2(-1, 0), Vector2(0, 1)));
    EXPECT_EQ(normalized->Value(), Vector2(0, 1));
}

TEST_F(InputBindingTest, DetectorsFollowTheirEventsAndLeaveNoEntriesBehind) {
    auto& trigger = Spawn(R"({"RectTransform": {}, "EventTrigger": {}})").RequireComponent<EventTrigger>();
    TouchDetector touch(trigger);
    // Optional, so that the test can end its life early: hover is cleaned up by its destructor,
    // touch by Dispose.
    std::optional<HoverDetector> hover(std::in_place, trigger);
    const auto state = [&] { return std::pair(touch.IsTriggered(), hover->IsTriggered()); };

    trigger.OnPointerEntered({});
    EXPECT_EQ(state(), std::pair(false, true));
    trigger.OnPressed({});
    // Leaving the area ends the hover but not the touch, which lasts until the release.
    trigger.OnPointerExited({});
    EXPECT_EQ(state(), std::pair(true, false));
    trigger.OnReleased({});
    EXPECT_EQ(state(), std::pair(false, false));

    touch.Dispose();
    hover.reset();
    EXPECT_EQ(trigger.EntryCount(), 0);

    Input::Feed::KeyDown(KeyCode::Space);
    Step();
    EXPECT_TRUE(KeyDetector(KeyCode::Space).IsTriggered());
    EXPECT_FALSE(KeyDetector(KeyCode::A).IsTriggered());
}

TEST_F(InputBindingTest, ADragCountsOnlyBeyondItsMinimumDistance) {
    auto& trigger = Spawn(R"({"RectTransform": {}, "EventTrigger": {}})").RequireComponent<EventTrigger>();
    const auto drag = std::make_shared<DragDirectionInteraction>(trigger, 5);
    const auto action = Then(drag, Record());
    // The minimum is 5, so 3 pixels give nothing. The first 10 perform, and the second 10 are the
    // same direction and stay silent.
    for (const float pixels : {3, 10, 10}) {
        trigger.OnDragged({.delta = {pixels, 0}});
        action->ProcessUpdate(Frame);
    }
    trigger.OnDragEnded({});
    action->ProcessUpdate(Frame);

    EXPECT_THAT(directions, ElementsAre(Vector2(10, 0)));
    EXPECT_EQ(drag->Value(), Vector2(0));
}

}  // namespace
