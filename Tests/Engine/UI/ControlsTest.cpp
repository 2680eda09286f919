/*
 * Checks buttons, event triggers, scroll views and input fields by playing gestures on a canvas. A
 * test shows a scene written as text, drives it through player, then looks at the controls or at a
 * click count. Buttons in the scenes name the Count action of a ClickCounter, which does the
 * counting. Positions are in screen units, with y growing upwards and the middle of the screen at
 * (360, 640).
 */
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventTrigger.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/CanvasTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class ClickCounter : public Component {
public:
    // Scenes refer to the method by this text, as in "Group:Count", so the two must match.
    static void Describe(TypeBuilder<ClickCounter>& type) {
        type.Base<Component>().Action("Count", &ClickCounter::Count);
    }
    void Count() { ++count; }

    int count = 0;
};

class UIControls : public CanvasTest {
protected:
    UIControls() { Type::Register<ClickCounter>(); }

    void ShowButton() {
        Show(R"("Group": {"CanvasGroup": {}, "ClickCounter": {}, "children": {
            "Ok": {"RectTransform": {"size": [200, 100]}, "Button": {"onClick": ["Group:Count"]}}}})");
    }

    /// A view from y 440 to 840 on a list 1000 high, with a button at the top of it and one far below.
    void ShowList() {
        Show(R"("View": {"RectTransform": {"size": [400, 400]}, "ScrollView": {"content": "List"}, "ClickCounter": {},
            "children": {"List": {"RectTransform": {"anchor": "StretchTop", "size": [0, 1000]}, "children": {
                "First": {"RectTransform": {"anchor": "Top", "size": [400, 300]}, "Button": {"onClick": ["View:Count"]}},
                "Far": {"position": [0, -200], "RectTransform": {"size": [400, 100]},
                        "Button": {"onClick": ["View:Count"]}}}}}})");
    }

    // The lookup names the component and not its object, so it works for both scenes: the counter
    // sits on Group in one and on View in the other.
    int Clicks() { return Get<ClickCounter>("ClickCounter").count; }
    float Scrolled() { return Get<RectTransform>("List").AnchoredPosition().y; }
};

TEST_F(UIControls, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    ShowButton();
    const Target outside = Target::Screen({10, 10});
    player.Drag("Ok", outside);
    player.Drag(outside, "Ok");
    player.Press("Ok");
    // Going to the background drops the press, so the button is no longer held and no click
    // follows.
    player.Background();
    player.Foreground();
    EXPECT_FALSE(Get<Button>("Ok").IsHeld());
    EXPECT_EQ(Clicks(), 0);

    player.Tap("Ok");
    player.DragAlong({"Ok", outside, "Ok"}, 0.5f);
    EXPECT_EQ(Clicks(), 2);
}

TEST_F(UIControls, AButtonThatIsDisabledCoveredOrShrunkAwayDoesNotClick) {
    ShowButton();
    // Each obstacle is lifted before the next is set up, so a tap fails for one reason at a time.
    // The final tap shows that the button still works.
    Get<Button>("Ok").SetInteractable(false);
    player.Tap("Ok");
    Get<Button>("Ok").SetInteractable(true);

    Get<CanvasGroup>("Group").SetInteractable(false);
    player.Tap("Ok");
    Get<CanvasGroup>("Group").SetInteractable(true);

    player.WaitFor("Group").SetLocalScale(Vector3(0));
    player.Tap("Ok");
    player.WaitFor("Group").SetLocalScale(Vector3(1));

    Show(R"("Modal": {"RectTransform": {"anchor": "Stretch"}, "PointerSurface": {}, "CanvasGroup": {}})");
    EXPECT_FALSE(Player::CanReach(player.WaitFor("Ok")));
    player.Tap("Ok");
    EXPECT_EQ(Clicks(), 0);

    Get<CanvasGroup>("Modal").SetCatchesPointer(false);
    player.Tap("Ok");
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(UIControls, AListenerEndsWithItsOwnerAndMayDestroyTheButton) {
    ShowButton();
    SceneObject& owner = SceneObject::Create("Owner");
    int heard = 0;
    Get<Button>("Ok").AddListener(owner, [&] { ++heard; });
    player.Tap("Ok");
    owner.Destroy();
    // This listener destroys the button during its own click, yet the scene's action still counts
    // that tap, making 2. The last tap aims at the spot, as the button is gone.
    Get<Button>("Ok").AddListener(player.WaitFor("Group"), [&] { player.WaitFor("Ok").Destroy(); });
    player.Tap("Ok");
    player.Tap(Target::Screen(player.Position()));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(Clicks(), 2);
}

TEST_F(UIControls, AnEventTriggerHearsTheWholeGestureButNoDragWhileTheFingerRests) {
    using enum PointerEventType;
    Show(R"("Pad": {"RectTransform": {"size": [100, 100]}, "EventTrigger": {}})");
    auto& trigger = Get<EventTrigger>("Pad");
    std::vector<PointerEventType> heard;
    for (const auto type : {PointerDown, PointerUp, PointerEnter, PointerExit, BeginDrag, Drag, EndDrag}) {
        // The type is copied because the loop variable is gone by the time the callback runs.
        trigger.AddEntry(type, [&, type](const PointerEvent&) { heard.push_back(type); });
    }
    Vector2 delta(0);
    const auto entry = trigger.AddEntry(Drag, [&](const PointerEvent& event) { delta = event.delta; });

    player.Press("Pad");
    player.MoveTo(Target::Screen({363, 640}), 0);
    player.Wait(0.5f);
    // With the entry still in place, the next move would overwrite the delta of 3 with 600 - 363 =
    // 237.
    trigger.RemoveEntry(entry);
    player.MoveTo(Target::Screen({600, 640}), 0);
    player.Release();
    EXPECT_THAT(heard, ElementsAre(PointerEnter, PointerDown, BeginDrag, Drag, PointerExit, Drag, PointerUp, EndDrag));
    EXPECT_EQ(delta, Vector2(3, 0));
}

TEST_F(UIControls, DraggingAListScrollsItInsteadOfClickingAndClippedButtonsAreOutOfReach) {
    ShowList();
    player.Tap("Far");
    // The finger lands on First, which spans y 540 to 840 and rides along under it, so only the
    // drag prevents a click. Resting before the release leaves no speed to coast on.
    player.Press(Target::Screen({360, 600}));
    player.MoveTo(Target::Screen({360, 800}));
    player.Wait(0.5f);
    player.Release();
    player.Wait(1);
    EXPECT_NEAR(Scrolled(), 200, 20);
    EXPECT_EQ(Clicks(), 0);

    Get<ScrollView>("View").CenterOn(Get<RectTransform>("Far"));
    EXPECT_EQ(Edges("Far").y, 590);
    player.Drag("Far", Target::Screen({363, 645}), 0.1f);
    EXPECT_EQ(Clicks(), 1) << "an unsteady tap is still a tap";
}

TEST_F(UIControls, AFlungListCoastsAndSpringsBackToItsEndsAndTheWheelStopsAtThem) {
    ShowList();
    player.Drag(Target::Screen({360, 500}), Target::Screen({360, 800}), 0.1f);
    EXPECT_LT(Scrolled(), 400);
    EXPECT_TRUE(StepUntil([&] { return !Get<ScrollView>("View").IsMoving(); }, 2));
    // The drag itself covers about 300; the fling carries the list on to its end, at 1000 - 400 =
    // 600.
    EXPECT_FLOAT_EQ(Scrolled(), 600);

    player.Scroll("View", 1);
    EXPECT_FLOAT_EQ(Scrolled(), 440);
    // One notch moved the list by 160, so ten would take it to 440 - 1600 = -1160; it stops at 0.
    player.Scroll("View", 10);
    EXPECT_FLOAT_EQ(Scrolled(), 0);

    player.Press(Target::Screen({360, 800}));
    player.MoveTo(Target::Screen({360, 0}));
    // Pulled 800 past its top, the list gives way by less than 200, and it springs back once
    // released.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    player.Release();
    player.Wait(1);
    EXPECT_FLOAT_EQ(Scrolled(), 0);
}

TEST_F(UIControls, TypingGoesToTheFieldLastPressed) {
    Show(R"("A": {"RectTransform": {"anchor": "Top", "size": [200, 80]}, "Text": {},
                  "InputField": {"label": ".", "placeholder": "Hint"}, "children": {"Hint": {}}},
            "B": {"RectTransform": {"size": [200, 80]}, "InputField": {"characterLimit": 3}})");
    player.Type("lost");
    player.Tap("A");
    player.Type("café");
    player.TapKey(KeyCode::Backspace);
    player.Tap("B");
    // The limit counts characters, not bytes: "é23" fits although é takes two bytes in UTF-8, and
    // Backspace then leaves "é2".
    player.Type("é2345");
    player.TapKey(KeyCode::Backspace);
    // Return ends the editing, so the x typed next reaches neither field.
    player.TapKey(KeyCode::Return);
    player.Type("x");
    EXPECT_EQ(Get<Text>("A").GetText(), "caf");
    EXPECT_EQ(Get<InputField>("B").GetText(), "é2");
    EXPECT_FALSE(Player::Find("Hint"));
}

}  // namespace
