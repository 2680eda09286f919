/*
 * Follows dialogs from template to destruction. The fixture writes a template whose buttons carry
 * result, switch and callback modules, starts the shell with it and records what the dialog
 * manager reports to observers. Tests then tap buttons while transitions run, await the result,
 * and destroy dialogs half-way to see that no task is left waiting. One test uses a bare dialog
 * with no template, so that its order of events can be read without animations.
 */
#include "Engine/UI/Animator.h"
#include "Runtime/Manager/Dialog/DialogExtensions.h"
#include "Runtime/Manager/Dialog/DialogHelper.h"
#include "Runtime/Manager/Dialog/InfoDialog.h"
#include "Tests/Support/Player.h"
#include "Tests/Support/Runtime/ShellTest.h"

using namespace Engine;
using namespace Zorvane;
using DialogExtensions::GetResult;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Question : public Dialog<DialogResult> {
public:
    static void Describe(TypeBuilder<Question>& type) {
        // Exposes the method under the name that the template's callback entry "/:Help" refers to.
        type.Base<Dialog<DialogResult>>().Action("Help", &Question::Help);
    }

    void Help() { ++helped; }

    int helped = 0;
};

class DialogTest : public ShellTest {
protected:
    // The type and the template file must exist before the shell starts, because the shell is
    // given that template by name. The modules come from two lists, and the null entry in the
    // first has to be tolerated.
    DialogTest() {
        Type::Register<Question>();
        WriteResource("Question.json", R"({
            "include": "UI/Parts/DialogFrame.json",
            "Question": {},
            "DialogHelper": {"_dialogName": "question",
                "_modules": [{"$type": "ButtonModule", "button": "Ads", "result": "Ads"}, null,
                             {"$type": "MusicModule", "button": "Music", "enabledLayer": "On", "disabledLayer": "Off"}],
                "_valueModules": [{"kind": "Dialog", "layer": "Panel", "duration": 0.25},
                                  {"kind": "CallbackButton", "button": "Help", "callback": ["/:Help"]},
                                  {"kind": "Sound", "button": "Sound"}, {"kind": "Vibration", "button": "Vibration"}]},
            "children": {"On": {}, "Off": {},
                "Ads": {"include": "UI/Parts/Button.json", "position": [0, 400]},
                "Help": {"include": "UI/Parts/Button.json", "position": [0, 200]},
                "Music": {"include": "UI/Parts/Button.json"},
                "Sound": {"include": "UI/Parts/Button.json", "position": [0, -200]},
                "Vibration": {"include": "UI/Parts/Button.json", "position": [0, -400]}}})");
        StartShell({Dialogs({"Question.json"})});
        // Names reach the observer in lower case, so the "Ads" button is recorded as "question
        // ads".
        Service<IDialogManager>().AddObserver(
            {.OnButtonClicked = [this](IDialog<>&, auto& name, auto& button) { events.push_back(name + " " + button); },
             .OnDialogWillShow = [this](IDialog<>&, auto& name) { events.push_back(name + " will show"); },
             .OnDialogDidHide = [this](IDialog<>&, auto& name) { events.push_back(name + " did hide"); }});
    }

    static Question& Create() { return DialogManagerExtensions::CreateDialog<Question>(Service<IDialogManager>()); }

    // Waits for the opening transition to finish; taps made before that are ignored.
    Question& Open() {
        Question& dialog = Create();
        Await(dialog.Show());
        return dialog;
    }

    Player player;
    std::vector<std::string> events;
};

TEST_F(DialogTest, ATapOnAResultButtonHidesTheDialogWithThatResultAndDestroysIt) {
    // A reference that tests false once its object is destroyed, which the end of the test relies
    // on.
    const Ref dialog = Create();
    const SceneObject& panel = *dialog->Owner().Find("Panel");
    const Task<> shown = dialog->Show();
    EXPECT_THAT(panel.LocalScale(), IsNear(Vector3(0.01f)));
    player.Tap("Ads");  // Too early.
    Await(shown);
    EXPECT_THAT(panel.LocalScale(), IsNear(Vector3(1)));

    // Both waits are set up before the tap, so neither can miss its moment.
    const auto result = GetResult(*dialog);
    const auto willHide = DialogExtensions::WaitForWillHide(*dialog);
    player.Hold("Ads", 0.2f);
    player.Tap("Ads");  // Too late, as is this.
    // The result was fixed when the held button was released, so this later request must not
    // replace it.
    dialog->Hide(DialogResult::Back);
    EXPECT_TRUE(willHide.IsCompleted());
    // The result arrives after the closing transition, later than the signal that hiding has
    // begun.
    EXPECT_FALSE(result.IsCompleted());
    EXPECT_EQ(Await(result), DialogResult::Ads);
    EXPECT_FALSE(dialog);
    EXPECT_THAT(events, ElementsAre("question will show", "question ads", "question did hide"));
}

TEST_F(DialogTest, ItIsActiveOnlyBetweenItsTransitionsAndMisuseIsLogged) {
    auto& dialog = SceneObject::Create("Plain").AddComponent<Dialog<int>>();
    const auto note = [&](std::string event) {
        // The text is copied because the parameter is gone by the time the callback runs; the
        // dialog is taken by reference so its state is read at the moment of the event.
        return [&, event] { events.push_back(event + (dialog.IsActive() ? ", active" : "")); };
    };
    dialog.AddObserver({note("will show"), note("did show"), note("will hide"), note("did hide")});
    // Too early to hide, and the second Show below is one too many. Both are logged as errors and
    // raise no events.
    dialog.Hide();
    dialog.Show();
    dialog.Show();
    const auto result = GetResult(dialog);
    // Hidden without a value, so whoever waits for the result gets an exception instead of a
    // default number.
    dialog.Hide();
    EXPECT_THAT([&] { result.Result(); }, ThrowsWith("Invalid dialog result"));
    EXPECT_THAT(events, ElementsAre("will show", "did show, active", "will hide, active", "did hide"));
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre("Hide() called when not active", "Show() called when active"));
}

TEST_F(DialogTest, SwitchesFlipTheirSettingsAndCallbackButtonsAreNotReported) {
    // Converts the template before a dialog is made from it, so the music switch from the older
    // list is tested in its converted form.
    Resources::LoadTemplate("Question").RequireComponent<DialogHelper>().ConvertToValueModules();
    const Question& dialog = Open();
    EXPECT_TRUE(Player::Find("On") && !Player::Find("Off"));
    player.Press("Music");
    player.Wait(0.2f);
    // The button is drawn larger for as long as it is held down.
    EXPECT_GT(Player::Find("Music")->LocalScale().x, 1);
    player.Release();
    for (const char* button : {"Help", "Sound", "Vibration"}) {
        player.Tap(button);
    }

    EXPECT_TRUE(!Player::Find("On") && Player::Find("Off"));
    EXPECT_FALSE(Service<IAudioManager>().IsMusicEnabled());
    EXPECT_FALSE(Service<IAudioManager>().IsSoundEnabled());
    EXPECT_FALSE(Service<IVibrationManager>().IsVibrationEnabled());
    EXPECT_EQ(dialog.helped, 1);
    // Help ran once, as counted above, yet does not appear here; the three switches do.
    EXPECT_THAT(events, ElementsAre("question will show", "question music", "question sound", "question vibration"));
}

TEST_F(DialogTest, AMessageCoversEarlierDialogsUntilItIsClosed) {
    Open();
    const Task<> read = DialogManagerExtensions::ShowInfoDialog(Service<IDialogManager>(), "No ad is ready.");
    // Gives the message time to open fully before its button is tapped.
    player.Wait(1);
    EXPECT_EQ(Player::Find("Message")->RequireComponent<Text>().GetText(), "No ad is ready.");
    EXPECT_FALSE(Player::CanReach(*Player::Find("Ads")));
    EXPECT_FALSE(read.IsCompleted());
    player.Tap("Ok");
    Await(read);
    EXPECT_TRUE(Player::CanReach(*Player::Find("Ads")));
}

TEST_F(DialogTest, ADialogDestroyedAtAnyPointLeavesNoFlowBehind) {
    // A baseline, since the shell may have tasks of its own that never finish.
    const std::size_t before = Tasks::UnfinishedCount();
    for (const bool hiding : {false, true}) {
        Question& dialog = Open();
        // The result is dropped on purpose: it leaves a wait pending that the destruction has to
        // end.
        GetResult(dialog);
        if (hiding) {
            dialog.Hide(DialogResult::Close);
        }
        dialog.Owner().Destroy();
    }
    // The third moment to cover, with the dialog destroyed in the middle of its opening
    // transition.
    Question& showing = Create();
    showing.Show();
    showing.Owner().Destroy();
    Step(3);
    EXPECT_EQ(Tasks::UnfinishedCount(), before);
}

TEST_F(DialogTest, BrokenConfigurationIsAnError) {
    EXPECT_THAT([] { DialogManagerExtensions::CreateDialog<Dialog<DialogResult>>(Service<IDialogManager>()); },
                ThrowsWith("Dialog not found: Zorvane.Dialog"));
    // A bad module does not make the spawn itself throw; the error is collected and checked
    // separately.
    Spawn(R"({"Question": {}, "DialogHelper": {"_valueModules": [{"kind": 9}]}})");
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("Unknown module kind")));
    // Listing one template twice leaves two candidates for the same dialog, which is refused at
    // start-up.
    EXPECT_THAT([&] { StartShell({Dialogs({"Question.json", "Question.json"})}); }, ThrowsWith("Two dialog templates"));
}

}  // namespace
