/*
 * Checks how tweens change a scene object, a colour or a number over time, and how they end. A
 * test builds a tween, lets time pass with Step in frames or Advance in seconds, and compares the
 * outcome with values worked out by hand at sixty frames to the second. Awaiting a tween through
 * WaitFor gives true if it completed and false if it was killed.
 */
#include "Engine/Core/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class Swatch : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

private:
    Color _color;
};

// The tween comes by value so that the coroutine frame holds its own copy; a reference to a
// temporary tween would dangle once the coroutine suspends.
Task<bool> WaitFor(Tween tween) {
    co_return co_await tween;
}

class TweenTest : public EngineTest {
protected:
    auto Note(std::string event) {
        return [this, event] { events.push_back(event); };
    }

    SceneObject& object = SceneObject::Create("Object");
    std::vector<std::string> events;
};

TEST_F(TweenTest, AMoveReadsItsStartAfterItsDelayEasesOutAndEndsOnTime) {
    const Tween move = Tweens::Move(object, {6, 0, 0}, 0.5f).SetDelay(0.25f).OnComplete(Note("done"));
    const Task<bool> waiting = WaitFor(move);
    // The delay lasts 15 frames, so the position set on frame 10 becomes the start. On frame 30
    // the move is half through its time, and easing out puts it 1 - 0.5 * 0.5 = 0.75 of the way
    // from 2 to 6, at 5. It ends on frame 45.
    Step(10);
    object.SetPosition({2, 0, 0});
    Step(20);
    EXPECT_THAT(object.Position(), IsNear(Vector3(5, 0, 0)));
    Step(14);
    EXPECT_TRUE(move.IsPlaying());
    Step();
    EXPECT_EQ(object.Position(), Vector3(6, 0, 0));
    EXPECT_TRUE(move.IsComplete());
    EXPECT_TRUE(waiting.Result());
    EXPECT_THAT(events, ElementsAre("done"));
}

TEST_F(TweenTest, EachKindPassesThroughItsMiddleAndReachesItsEnd) {
    const auto position = &SceneObject::Position;
    const auto angles = &SceneObject::EulerAngles;
    // Subjects start at (1, 1), turned by 20 degrees. Plain Rotate goes the shorter way, down
    // through 0 to 300, so its middle is 340, not 160. Beyond360 keeps the full turn: halfway to
    // 420 is 220, and 420 reads back as 60.
    const struct {
        std::function<Tween(SceneObject&)> make;
        std::function<Vector3(SceneObject&)> read;
        Vector3 middle, end;
    } cases[] = {
        {[](auto& it) { return Tweens::Jump(it, {3, 1, 0}, 2, 1); }, position, {2, 3, 0}, {3, 1, 0}},
        {[](auto& it) { return Tweens::LocalMoveY(it, 5, 1); }, position, {1, 3, 0}, {1, 5, 0}},
        {[](auto& it) { return Tweens::MoveBy(it, {2, 0, 0}, 1); }, position, {2, 1, 0}, {3, 1, 0}},
        {[](auto& it) { return Tweens::Rotate(it, {0, 0, 300}, 1); }, angles, {0, 0, 340}, {0, 0, 300}},
        {[](auto& it) { return Tweens::LocalRotate(it, {0, 0, 420}, 1, RotateMode::Beyond360); },
         angles,
         {0, 0, 220},
         {0, 0, 60}},
        {[](auto& it) { return Tweens::RotateBy(it, {0, 0, 400}, 1, RotateMode::Beyond360); },
         angles,
         {0, 0, 220},
         {0, 0, 60}},
        {[](auto& it) { return Tweens::Scale(it, 3, 1); }, &SceneObject::LocalScale, {2, 2, 2}, {3, 3, 3}},
    };
    for (const auto& [make, read, middle, end] : cases) {
        SceneObject& subject = Spawn(R"({"position": [1, 1], "rotation": 20})");
        const Tween tween = make(subject).SetEase(Ease::Linear).SetManual();
        // A manual tween ignores frames; had this one moved it, the half second below would
        // overshoot the middle.
        Step();
        tween.ManualUpdate(0.5f);
        EXPECT_THAT(read(subject), IsNear(middle));
        tween.Complete();
        EXPECT_THAT(read(subject), IsNear(end));
    }
}

TEST_F(TweenTest, BlendableTweensAddUpAndAFadeLeavesTheOtherChannelsAlone) {
    auto& swatch = object.AddComponent<Swatch>();
    Tweens::Tint(swatch, {1, 0, 0, 1}, 0.25f);
    // This outlasts the tint by 0.75 s, so red survives only because a fade writes nothing but
    // alpha.
    Tweens::Fade(swatch, 0.5f, 1);
    Tweens::LocalMoveBy(object, {1, 0, 0}, 1);
    Tweens::LocalMoveBy(object, {1, 2, 0}, 0.5f);
    Advance(1);
    EXPECT_THAT(object.Position(), IsNear(Vector3(2, 2, 0)));
    EXPECT_EQ(swatch.GetColor(), (Color{1, 0, 0, 0.5f}));
}

TEST_F(TweenTest, PunchesAndShakesStayWithinTheirStrengthAndComeHome) {
    Tweens::PunchScale(object, {0.5f, 0.5f, 0}, 1, 4, 0.5f);
    Tweens::ShakePosition(object, 1, 2);
    float largest = 1, smallest = 1, farthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        largest = std::max(largest, object.LocalScale().x);
        smallest = std::min(smallest, object.LocalScale().x);
        farthest = std::max(farthest, glm::length(object.Position()));
    }
    EXPECT_NEAR(largest, 1.5f, 0.02f);
    EXPECT_NEAR(smallest, 1 - 0.25f * 0.75f, 0.02f);
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(1), testing::Le(2)));
    EXPECT_EQ(object.LocalScale(), Vector3(1));
    EXPECT_EQ(object.Position(), Vector3(0));
}

TEST_F(TweenTest, ASequenceRunsItsStepsInTurnAndEachLoopFromTheStart) {
    // One loop lasts 3 s. At 2.5 s the last step is halfway from 2 to 4, so the scale is 3. At 3.5
    // s the second loop is half through its move, and the position is 1, not 3, because the loop
    // starts again from 0.
    const Tween sequence = Sequence(object)
                               .Append(Tweens::LocalMoveBy(object, {2, 0, 0}, 1).SetEase(Ease::Linear))
                               .Join(Tweens::Scale(object, 2, 0.5f).OnComplete(Note("grown")))
                               .AppendCallback(Note("moved"))
                               .AppendInterval(1)
                               .Append(Tweens::Scale(object, 4, 1).SetEase(Ease::Linear))
                               .SetLoops(2)
                               .OnComplete(Note("done"));
    Advance(2.5f);
    EXPECT_THAT(object.LocalScale(), IsNear(Vector3(3)));
    Advance(1);
    EXPECT_THAT(object.Position(), IsNear(Vector3(1, 0, 0)));
    EXPECT_THAT(object.LocalScale(), IsNear(Vector3(2)));
    sequence.Complete();
    EXPECT_THAT(object.Position(), IsNear(Vector3(2, 0, 0)));
    EXPECT_THAT(events, ElementsAre("grown", "moved", "grown", "moved", "done"));
    EXPECT_THAT([&] { Sequence(object).Append(Tweens::Scale(object, 1, 1).SetLoops(Tween::Forever)); },
                ThrowsWith("endless"));
}

TEST_F(TweenTest, OnlyItsOwnClockAdvancesATween) {
    int scaled = 0, unscaled = 0, paused = 0;
    const auto count = [this](int& value) {
        return Tweens::Counter(object, 0, 60, 1, [&value](int now) { value = now; }).SetEase(Ease::Linear);
    };
    Time::SetScale(0.5f);
    count(scaled);
    count(unscaled).SetUnscaled();
    const Tween held = count(paused);
    held.Pause();
    Step(20);
    EXPECT_FALSE(held.IsPlaying());
    held.Resume();
    Step(20);
    // Over 40 frames at half speed the scaled counter gains 20, and the one held for the first 20
    // frames gains 10; the unscaled one gains all 40.
    EXPECT_THAT((std::array{scaled, unscaled, paused}), ElementsAre(20, 40, 10));
}

TEST_F(TweenTest, ATweenMayBeKilledOrCompletedFromItsOwnCallback) {
    for (const auto end : {&Tween::Kill, &Tween::Complete}) {
        Tween tween;
        // The exchange empties the variable first, so the tween ends through a temporary handle
        // while its own callback runs. Kill skips what follows; Complete runs the later callbacks
        // without waiting out the 5 s interval.
        tween = Sequence(object)
                    .AppendCallback([&] { (std::exchange(tween, {}).*end)(); })
                    .AppendCallback(Note("next"))
                    .AppendInterval(5)
                    .OnComplete(Note("done"));
        const Task<bool> waiting = WaitFor(tween);
        Step();
        EXPECT_EQ(waiting.Result(), end == &Tween::Complete);
    }
    EXPECT_THAT(events, ElementsAre("next", "done"));
}

TEST_F(TweenTest, ATweenStopsWithAnyOfItsOwnersAndReleasesWhoeverAwaitsIt) {
    SceneObject& other = SceneObject::Create("Other");
    const auto manual = WaitFor(Tweens::Scale(other, 2, 1).SetManual());
    const auto shared = WaitFor(Tweens::Scale(object, 2, 1).AddOwner(other).OnComplete(Note("shared")));
    // The sequence belongs to object, so it outlives its step on other and still runs the callback
    // after it.
    const auto sequence = WaitFor(Sequence(object).Append(Tweens::Scale(other, 3, 1)).AppendCallback(Note("went on")));
    other.Destroy();
    EXPECT_FALSE(Await(manual));
    EXPECT_FALSE(Await(shared));
    EXPECT_TRUE(Await(sequence));
    EXPECT_THAT(events, ElementsAre("went on"));
}

TEST_F(TweenTest, ATweenThatThrowsIsLoggedOnceAndKilled) {
    const Tween broken = Tweens::Counter(object, 0, 1, 1, [](int) { throw std::runtime_error("broken"); });
    EXPECT_FALSE(Await(WaitFor(broken)));
    // A tween still alive would throw and be logged again in these frames.
    Step(3);
    EXPECT_THAT(TakeExceptions(), ElementsAre(testing::HasSubstr("broken")));
}

}  // namespace
