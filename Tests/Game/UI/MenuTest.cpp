/*
 * Drives the menu, its settings, the reward and completed dialogs and the start-up through a
 * simulated player, then checks what is on screen, in the log and in the store. The fixture writes
 * its resources and the launch counter before a test starts the game, since a start reads them.
 * Tests that need one dialog by itself make it through Create, without playing a level. The reward
 * tests launch again midway, as balances have to outlive the running game.
 */
#include "Assets/Scripts/UI/Dialog/CompleteRewardDialog.h"
#include "Assets/Scripts/UI/Dialog/CompletedDialog.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/SettingsStore.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Runtime/Manager/Ads/AdsManagerExtensions.h"
#include "Runtime/Manager/Audio/IAudioManager.h"
#include "Runtime/Manager/Dialog/DialogExtensions.h"
#include "Runtime/Manager/Dialog/IDialogManager.h"
#include "Runtime/Manager/Scene/ISceneManager.h"
#include "Runtime/Manager/Store/IStoreManager.h"
#include "Runtime/Manager/Vibration/IVibrationManager.h"
#include "Tests/Support/Game/GameTest.h"

using namespace Engine;
using namespace Zorvane;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

namespace {

/// The game on a later launch, with five levels.
class MenuTest : public GameTest {
protected:
    MenuTest() {
        WriteResource("Empty.json", "{}");
        WriteResource("Config/LevelList.json", R"({"$type": "GameConfigs", "gameList": [
            {"path": "Empty", "levelTime": 60}, {"path": "Empty", "levelTime": 60}, {"path": "Empty", "levelTime": 60},
            {"path": "Empty", "levelTime": 60}, {"path": "Empty", "levelTime": 60}]})");
        WriteResource("Config/Log.json",
                      R"({"$type": "ScriptableEngineLogManagerConfig", "_isStackTraceEnabled": false})");
        // One finished launch leaves the counter at 2, so the next start counts as a later one and
        // opens the menu instead of the first level.
        SettingsStore::Current().SetInt("session_data_plumwick", 2);
    }

    template <class T>
    static T& Create() {
        return DialogManagerExtensions::CreateDialog<T>(Service<IDialogManager>());
    }

    /// Opens a reward of no coins and that many hammers, and presses its claim button twice.
    Task<DialogResult> Claim(int hammers) {
        // Show is awaited so that the button can be reached. The result is handed back unawaited,
        // so a caller can await the payment or cut in while the icons still fly.
        auto& dialog = Create<CompleteRewardDialog>();
        dialog.SetRewardedCoin(0);
        dialog.SetRewardedHammer(hammers);
        Await(dialog.Show());
        player.Click("Claim");
        player.Tap("Claim");
        return DialogExtensions::GetResult(dialog);
    }
};

TEST_F(MenuTest, AFirstSceneThatCannotBeLoadedIsAFailedStartUpToo) {
    WriteResource("Scenes/MenuScene.json", "{");
    Scene::Load("SplashScene");
    player.WaitFor("Failure", 20);
    Step();
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("MenuScene")));
}

TEST_F(MenuTest, ATabletsWindowThatIsNarrowedStillShowsTheWholeWidth) {
    Launch();
    // The scene is loaded at 3:4 and then narrowed, so the camera has to fit itself again. Keeping
    // the view 18 units high at 720x1680 would leave 18 * 720 / 1680 = 7.7 units across; the whole
    // width is 18 * 9 / 16 = 10.125.
    Screen::Current().size = {768, 1024};
    Await(SceneManagerExtensions::LoadScene<Component>(Service<ISceneManager>(), "MenuScene"));
    Screen::Current().size = {720, 1680};
    Step(2);
    EXPECT_NEAR(Camera::Main().View().Size().x, 10.125f, 0.001f);
}

TEST_F(MenuTest, TheGridHasTwoLevelsInARowAndASecondPressStartsNoSecondLoad) {
    Launch();
    Step();
    std::vector<std::size_t> rows;
    for (const SceneObject* row : player.WaitFor("Grid").Children()) {
        rows.push_back(row->Children().size());
    }
    EXPECT_THAT(rows, ElementsAre(2, 2, 1));

    player.Click("Level1");
    // Calling OnClicked directly goes past any block on touches, so the handlers themselves have
    // to ignore the press. Level2 is still locked and would otherwise open an offer to unlock it.
    Get<Button>("Level1").OnClicked({});
    Get<Button>("Level2").OnClicked({});
    EXPECT_EQ(Scene::FindComponents<Dialog<>>().size(), 1u) << "one transition, and no offer to unlock";
}

TEST_F(MenuTest, ComingBackToTheMenuShowsAnAppOpenAdAndLeavingItDoesNot) {
    Launch();
    player.SetAds(GamePlayer::Ads::Manual);
    player.Wait(301);  // The cap that the splash screen's ad started.
    player.Background();
    EXPECT_FALSE(Player::Find("AdCloseButton"));
    player.Foreground();
    player.Click("AdCloseButton");
    player.Wait(1);
    EXPECT_THAT(ReadFile(DataPath() / "analytics.jsonl"), HasSubstr("app_open_menu"));
}

TEST_F(MenuTest, PressesAreLoggedWithTheirRealPlace) {
    Launch();
    player.Click("BuildingTab");
    const Task<> message = DialogManagerExtensions::ShowInfoDialog(Service<IDialogManager>(), "Hello");
    Advance(1);
    player.Tap(*player.WaitFor("InfoDialog").GetComponentInChildren<Button>());
    Await(message);
    EXPECT_THAT(Logged(LogLevel::Info), Contains(MatchesRegex("MenuTabButton.cpp:[0-9]+: OnButtonPressed")));
    EXPECT_THAT(Logged(LogLevel::Info),
                Contains(MatchesRegex("ServiceUtils.cpp:[0-9]+: Initialize: dialog=.* button=close")).Times(1));
}

TEST_F(MenuTest, EachSwitchOfTheSettingsShowsItsNewStateAtOnce) {
    Launch();
    player.Click("Settings");
    // Nothing is waited for between the press and the second check, so a mark that changed a
    // moment late would fail.
    for (const std::string name : {"Music", "Sound", "Vibration"}) {
        EXPECT_TRUE(Player::Find(name + "/On") && !Player::Find(name + "/Off")) << name;
        player.Click(name);
        EXPECT_TRUE(Player::Find(name + "/Off") && !Player::Find(name + "/On")) << name;
    }
    EXPECT_FALSE(Service<IAudioManager>().IsSoundEnabled() || Service<IVibrationManager>().IsVibrationEnabled());
    player.Click("Close");
    player.Tap("Close");
    player.Wait(0.3f);
    EXPECT_FALSE(Player::Find("SettingDialog"));
    EXPECT_THAT(Logged(LogLevel::Error), testing::IsEmpty());
}

TEST_F(MenuTest, ARewardIsPaidOnceInTenPartsThatAddUpEvenWhenTheSceneGoes) {
    Launch();
    std::vector<int> parts;
    const auto watch = Service<IStoreManager>().AddObserver(
        {.OnItemBalanceChanged = [&](IStoreItem&, int, int delta) { parts.push_back(delta); }});
    // 25 over ten parts is 2 each with 5 left over, and the last five parts take one more: 5 * 2 +
    // 5 * 3 = 25.
    EXPECT_EQ(Await(Claim(25)), DialogResult::Close);
    watch->Dispose();
    EXPECT_THAT(parts, ElementsAre(2, 2, 2, 2, 2, 3, 3, 3, 3, 3));
    EXPECT_FALSE(Player::Find("FlyingIcon"));

    Step();
    // Not awaited: the scene is replaced with icons under way, and what they carry is still paid,
    // 25 + 7 = 32.
    Claim(7);
    Await(Scene::Load("MenuScene"));
    Step();
    EXPECT_EQ(GamePlayer::Balance("hammer"), 32);

    Claim(8);
    Launch();
    EXPECT_EQ(GamePlayer::Balance("hammer"), 40) << "quitting with icons in the air loses nothing";
}

TEST_F(MenuTest, AGameKilledWithIconsInTheAirPaysTheRestAtItsNextStart) {
    Launch();
    Claim(10);
    // Ten hammers come one to a part, so a balance from 3 to 9 proves that the copy is taken
    // midway.
    ASSERT_TRUE(StepUntil([] { return GamePlayer::Balance("hammer") >= 3; }));
    ASSERT_LT(GamePlayer::Balance("hammer"), 10);
    Step();

    // A kill runs no hook: what the next start finds is the database as the last frame left it.
    const auto copy = DataPath().parent_path() / "killed";
    // Copied before Quit, because quitting pays what is still in the air and would leave nothing
    // for the next start to do.
    CopyAsLeft(DataPath(), copy);
    Quit();
    std::filesystem::remove_all(DataPath());
    std::filesystem::rename(copy, DataPath());
    // SQLite builds this shared index anew from the write-ahead log when the database is opened,
    // so only the log has to survive with the database.
    std::filesystem::remove(DataPath() / "settings.db-shm");

    Launch();
    EXPECT_EQ(GamePlayer::Balance("hammer"), 10);
    Launch();
    EXPECT_EQ(GamePlayer::Balance("hammer"), 10) << "the rest is paid once";
}

TEST_F(MenuTest, TheRectangleAdIsInItsPlaceForAsLongAsTheCompletedDialogExists) {
    Launch();
    const IAdsManager& ads = Service<IAdsManager>();
    Create<App::Dialog::CompletedDialog>().Show();
    // Read straight after Show and compared with where the dialog's room for the ad rests a second
    // later: the place must be right from the start.
    const Vector2 first = AdsManagerExtensions::GetRectAdPosition(ads);
    EXPECT_TRUE(AdsManagerExtensions::IsRectAdVisible(ads));
    player.Wait(1);
    EXPECT_THAT(first, IsNear(Vector2(player.WaitFor("RectRoom").Position())));

    Await(Scene::Load("MenuScene"));
    EXPECT_FALSE(AdsManagerExtensions::IsRectAdVisible(ads));
}

}  // namespace
