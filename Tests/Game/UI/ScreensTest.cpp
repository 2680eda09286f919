/*
 * Plays whole screens through: levels and their dialogs, the village, the menu, the console and
 * the splash, with ads that are finished or refused and saves that cannot be read or written. The
 * fixture's levels share a tiny template, so one drag wins them. The helpers build on each other:
 * StartLevel opens a level, Win and WinAndClaim end it, Watch and Refuse press a button that shows
 * an ad, and LeaveBy waits out a change of scene. Resources, options and saved records have to be
 * in place before the start that reads them. Whether progress was saved is checked through a
 * further Launch.
 */
#include <sqlite3.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "Assets/Scripts/Level/Core/Constants.h"
#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Level/Screen/LevelScene.h"
#include "Assets/Scripts/Level/Status/PlayerController.h"
#include "Assets/Scripts/UI/Elements/GameButton.h"
#include "Assets/Scripts/UI/SplashScene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Runtime/Manager/Audio/IAudioManager.h"
#include "Runtime/Manager/Background/IBackgroundManager.h"
#include "Runtime/Manager/Console/IConsoleManager.h"
#include "Runtime/Manager/Dialog/Dialog.h"
#include "Runtime/Manager/Dialog/InfoDialog.h"
#include "Runtime/Manager/Level/ILevelManager.h"
#include "Tests/Support/Game/GameTest.h"
#include "Tests/Support/MountPoint.h"

using namespace Engine;
using namespace Zorvane;
using Ads = GamePlayer::Ads;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

namespace {

/// A player status that the level screen can find, as those of the real levels with hearts are.
class Hearts : public PlayerController {
    // The base class sets itself up first; then the object offers itself as the service through
    // which the tests, by Service<PlayerController>, reach the hearts.
    void OnCreated() override {
        PlayerController::OnCreated();
        ServiceLocator::Instance().Provide(*this);
    }
};

/// The game with three levels of ten seconds and two hearts, each won by one drag.
class ScreensTest : public GameTest {
protected:
    ScreensTest() {
        Type::Register<Hearts>();
        WriteResource("Tiny.json", R"({"Hearts": {"_playerStatusConfig": {"_maxHp": 2}}, "children": {
            "Hole": {"position": [3, 0], "BaseEntity": {"key": "hole"}},
            "Piece": {"SpriteRenderer": {"sprite": "Levels/Common/heart.svg"}, "BoxCollider": {}, "TouchAndDragPlus": {}, "FillHole": {}}}})");
        // The entries share one template. The third has no hint, so its level shows no hint button
        // until one is registered.
        WriteResource("Config/LevelList.json", R"({"$type": "GameConfigs", "gameList": [
            {"path": "Tiny", "levelTime": 10, "hint": "UI/Art/logo.svg"},
            {"path": "Tiny", "levelTime": 10, "hint": "UI/Art/logo.svg"},
            {"path": "Tiny", "levelTime": 10}]})");
    }

    void StartLevel(int number) {
        Launch();
        player.GoToLevel(number);
    }

    void Win() {
        player.Drag("Piece", "Hole");
        player.WaitFor("CompleteRewardDialog");
    }

    // For levels whose claim leads to the completed dialog. The first level of a first launch
    // leads to the village instead, so there Win is followed by LeaveBy.
    void WinAndClaim() {
        Win();
        player.Click("Claim");
        player.WaitFor("CompletedDialog");
    }

    /// Does something that is to end the current level scene, and waits for the next scene.
    void LeaveBy(std::string_view button, std::string_view scene = "LevelScene") {
        // The Ref turns false once the old scene's camera is destroyed. The name alone would not
        // do: going from one level to the next keeps LevelScene, so WaitForScene could return for
        // the scene being left.
        const Ref camera = Camera::Main();
        player.Click(button);
        ASSERT_TRUE(player.WaitUntil([&] { return !camera; })) << button;
        player.WaitForScene(scene);
    }

    /// Presses a button that shows a rewarded ad, and waits until the ad is over and the next has loaded.
    void Watch(std::string_view button, Ads ads = Ads::Reward) {
        player.SetAds(ads);
        player.Click(button);
        // The lock lasts as long as the ad stands. Reward is set again at the end, so a refusal
        // holds for this one ad and later presses get a completed one.
        ASSERT_TRUE(player.WaitUntil([] { return !Service<IBackgroundManager>().IsLocked(); }));
        player.Wait(1.5f);
        player.SetAds(Ads::Reward);
    }

    void Refuse(std::string_view button) { Watch(button, Ads::Close); }

    float TimeLeft() { return Get<LevelScene>("LevelScene").TimeLeft(); }
    static bool IsCompleted(int number) {
        // The tests number levels from 1, the manager indexes them from 0.
        return LevelManagerExtensions::GetLevel(Service<ILevelManager>(), LevelModeId::Story, number - 1)
            ->IsCompleted();
    }
    std::string Analytics() { return ReadFile(DataPath() / "analytics.jsonl"); }
};

TEST_F(ScreensTest, TheFirstLaunchOpensALevelAndLaterOnesTheMenuWithEverythingKept) {
    Launch();
    EXPECT_EQ(Scene::Name(), "LevelScene");
    EXPECT_FALSE(Player::Find("BannerAd")) << "the first level is free of ads";
    Win();
    LeaveBy("Claim", "BuildingScene");
    player.Hold("Build", 1);
    LeaveBy("Next");
    EXPECT_EQ(GamePlayer::CurrentLevel(), 2);
    WinAndClaim();
    LeaveBy("CompletedDialog/Menu", "MenuScene");

    Launch();
    EXPECT_EQ(Scene::Name(), "MenuScene");
    // A level pays 20 coins and 4 hammers: two wins give 40 coins, and of the 8 hammers 4 were
    // used up by holding Build.
    EXPECT_EQ(GamePlayer::Balance("coin"), 40);
    EXPECT_EQ(GamePlayer::Balance("hammer"), 4) << "level 1's went into the building";
    EXPECT_TRUE(Get<App::Elements::GameButton>("Level3").IsUnlocked());
    player.Click("Settings");
    player.Click("Music");
    player.Click("Close");

    Launch();
    EXPECT_FALSE(Service<IAudioManager>().IsMusicEnabled());
    EXPECT_TRUE(Service<IAudioManager>().IsSoundEnabled());
    // An unset counter stands for 1 and each of the three starts adds one, which makes 4.
    EXPECT_EQ(SettingsStore::Current().GetInt("session_data_plumwick"), 4);
}

TEST_F(ScreensTest, ALaunchCounterThatIsNoWholeNumberIsKeptAsideAndTheMenuOpens) {
    for (const char* counter : {"abc", "2.5"}) {
        Launch();
        SettingsStore::Current().SetString("session_data_plumwick", counter);
        SettingsStore::Current().SetString("session_data_plumwick.bad", {});
        Step();
        Launch();
        EXPECT_EQ(Scene::Name(), "MenuScene") << counter;
        EXPECT_EQ(SettingsStore::Current().GetString("session_data_plumwick.bad"), counter);
        // An unreadable counter is taken as 2, a later launch, and this start adds one.
        EXPECT_EQ(SettingsStore::Current().GetInt("session_data_plumwick"), 3) << counter;
        EXPECT_THAT(Logged(LogLevel::Error), Contains(HasSubstr("kept as \"session_data_plumwick.bad\"")));
    }
}

TEST_F(ScreensTest, AGameThatCannotReadItsSaveSaysSoOnceAndLosesNothing) {
    Launch();
    Win();
    LeaveBy("Claim", "BuildingScene");
    ASSERT_EQ(GamePlayer::Balance("coin"), 20);
    Quit();
    sqlite3* other = nullptr;  // Another program, which holds the save's lock.
    ASSERT_EQ(sqlite3_open((DataPath() / "settings.db").c_str(), &other), SQLITE_OK);
    // With a write-ahead log BEGIN EXCLUSIVE alone would still let others read. The exclusive
    // locking mode, set before this connection first touches the file, keeps readers out too, so
    // the game cannot load its records.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
              SQLITE_OK);

    Launch();
    EXPECT_EQ(Scene::Name(), "MenuScene") << "with the records unread, this may not be the first launch";
    EXPECT_EQ(player.WaitFor("InfoDialog").RequireComponent<InfoDialog>().Content(), SplashScene::NotSavingNotice);
    EXPECT_EQ(GamePlayer::Balance("coin"), 20) << "as the last good copy holds it, meanwhile";
    player.Click("InfoDialog/Ok");
    player.GoToLevel(2);
    WinAndClaim();
    // Closing frees the lock, but this run did not read the records at its start, so what it earns
    // must not be written over them: the next start finds level 1's 20 coins and level 2 unwon.
    sqlite3_close(other);
    player.Wait(3);
    player.GoToLevel(3);
    WinAndClaim();
    EXPECT_FALSE(Player::Find("InfoDialog")) << "said once";

    Launch();
    EXPECT_FALSE(Player::Find("InfoDialog"));
    EXPECT_EQ(GamePlayer::Balance("coin"), 20);
    EXPECT_TRUE(IsCompleted(1));
    EXPECT_FALSE(IsCompleted(2));
}

/// Files are reached as an ordinary user who owns the data folder but not the files put in it beforehand: as the
/// user "nobody" when the tests run as root, and as the user running them otherwise, with those files made read-only.
class AsAnotherUser {
public:
    // Takes away the write bits of what lies in the folder now; files made later are the ordinary
    // user's own. Those bits do not hold root back, hence the change of user below.
    explicit AsAnotherUser(const std::filesystem::path& data) {
        for (const auto& entry : std::filesystem::directory_iterator(data)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::group_read |
                                                           std::filesystem::perms::others_read);
        }
        if (geteuid() == 0) {
            constexpr uid_t Nobody = 65534;
            // Others need the execute bit on the parent folder, or the user could not pass through
            // it to the data folder.
            std::filesystem::permissions(data.parent_path(), std::filesystem::perms::owner_all |
                                                                 std::filesystem::perms::group_exec |
                                                                 std::filesystem::perms::others_exec);
            EXPECT_EQ(chown(data.c_str(), Nobody, Nobody), 0);
            // Only the identity used for file access changes, so the process remains root and can
            // come back. It holds for the calling thread and the threads it starts afterwards, so
            // the object must be made before Launch. The chown above needs root's rights and so
            // comes first.
            setfsuid(Nobody);
            setfsgid(Nobody);
            _switched = true;
        }
    }
    AsAnotherUser(const AsAnotherUser&) = delete;
    ~AsAnotherUser() { Leave(); }

    // Switches back at most once, whether the test calls it or the destructor does after an early
    // end. The files' modes stay as they are.
    void Leave() {
        if (std::exchange(_switched, false)) {
            setfsuid(0);
            setfsgid(0);
        }
    }

private:
    bool _switched = false;
};

/// Fills the file system of the folder to the last byte.
void FillUp(const std::filesystem::path& file) {
    std::ofstream filler(file, std::ios::binary);
    const std::string block(4096, 'x');
    // Each block is flushed so that a full disk is noticed at once and not hidden by the stream's
    // buffer. The loop ends only when a write fails, so it belongs on a small mounted file system
    // and not on the machine's own disk.
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
}

// Each test breaks the saving in its own way, before a launch or during play, and hands the way to
// undo it to WinTwoLevelsWhileSavingFails, which plays on and checks the outcome.
class SavingFailsTest : public ScreensTest {
protected:
    /// Answers each notice as soon as it can be tapped, as a player would, and keeps what it said.
    void ReadTheNotices() {
        player.SetWatcher([this] {
            SceneObject* ok = Player::Find("InfoDialog/Ok");
            const auto* dialog = ok ? ok->GetComponentInParent<Zorvane::Dialog<>>() : nullptr;
            // The dialog may still be found after its button was tapped. Remembering its object
            // keeps one notice from being counted twice, while a second notice, being another
            // object, would be counted.
            if (dialog && dialog->IsActive() && Player::CanReach(*ok) && _lastNotice.Get() != &dialog->Owner()) {
                _lastNotice = Ref(dialog->Owner());
                _notices.push_back(dialog->Owner().RequireComponent<InfoDialog>().Content());
                player.Tap("InfoDialog/Ok");
            }
        });
    }

    /// Wins level `first` and the next while nothing can be saved: the player is told once, plainly. After `mend`
    /// the game saves again, and the next start finds every level won.
    void WinTwoLevelsWhileSavingFails(int first, const std::function<void()>& mend) {
        ReadTheNotices();
        if (first == 1) {
            // This start's own records are the first that cannot be written.
            ASSERT_TRUE(player.WaitUntil([&] { return !_notices.empty(); }, 10));
            player.Wait(1);
            Win();
            LeaveBy("Claim", "BuildingScene");  // The first launch's first level leads to the village.
        } else {
            player.GoToLevel(first);
            WinAndClaim();
        }
        player.GoToLevel(first + 1);
        WinAndClaim();
        player.Wait(5);
        EXPECT_THAT(_notices, testing::ElementsAre(SplashScene::SavingFailsNotice)) << "said once, while it fails";
        // The game is still running here, with the wins not yet saved. The wait that follows gives
        // it three seconds to save them.
        mend();
        player.Wait(3);
        EXPECT_EQ(SettingsStore::Current().CurrentState(), SettingsStore::State::Saving);

        // Otherwise the watcher could tap away a notice of the next start before the last check
        // looked for it.
        player.SetWatcher(nullptr);
        Launch();
        // Twenty coins a level, counted from level 1: with first = 2 that is 60, with first = 1 it
        // is 40.
        EXPECT_EQ(GamePlayer::Balance("coin"), 20 * (first + 1));
        EXPECT_TRUE(IsCompleted(first + 1));
        EXPECT_FALSE(Player::Find("InfoDialog"));
    }

    void WinTheFirstLevel() {
        Launch();
        Win();
        LeaveBy("Claim", "BuildingScene");
        ASSERT_EQ(GamePlayer::Balance("coin"), 20);
    }

private:
    std::vector<std::string> _notices;
    Ref<SceneObject> _lastNotice;
};

TEST_F(SavingFailsTest, WhenTheDiskFillsDuringPlay) {
    Quit();
    MountPoint disk(DataPath());
    // Two megabytes hold at most 512 of FillUp's blocks, so the disk is soon full. The game has
    // quit beforehand, because the mount hides the folder its files lay in.
    MOUNT_OR_SKIP(disk.Mount("tmpfs", "tmpfs", 0, "size=2m"));
    WinTheFirstLevel();
    FillUp(DataPath() / "filler");
    WinTwoLevelsWhileSavingFails(2, [&] { std::filesystem::remove(DataPath() / "filler"); });
}

TEST_F(SavingFailsTest, WhenTheSaveBelongsToAnotherUser) {
    WinTheFirstLevel();
    Quit();
    AsAnotherUser user(DataPath());
    Launch();
    WinTwoLevelsWhileSavingFails(2, [&] {
        // Root's identity comes back first, as the other user may not change the mode of a file it
        // does not own. The write bit is what mends the save when the tests run as an ordinary
        // user.
        user.Leave();
        std::filesystem::permissions(DataPath() / "settings.db", std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    });
}

TEST_F(SavingFailsTest, WhenTheDataFolderCannotBeMade) {
    Quit();
    // A plain file in place of the parent folder stops even root from making the data folder,
    // which permissions would not. With no save from before this is a first launch, hence level 1.
    const auto blocker = DataPath().parent_path() / "a file";
    WriteFile(blocker, "where a folder should be");
    Options().dataFolder = blocker / "plumwick";
    Launch();
    WinTwoLevelsWhileSavingFails(1, [&] { std::filesystem::remove(blocker); });
}

TEST_F(ScreensTest, ANegativeRewardLeftUnpaidIsSetAsideAndTakesNothing) {
    SettingsStore::Current().SetString("store_manager", R"({"balances": {"coin": 30}})");
    SettingsStore::Current().SetString("complete_reward_unpaid", R"({"coin": -1000, "hammer": 2})");
    Launch();
    EXPECT_EQ(GamePlayer::Balance("coin"), 30);
    EXPECT_EQ(GamePlayer::Balance("hammer"), 0);
    // The record is refused as a whole, so the 2 hammers are not paid either, and its text is kept
    // unchanged under another key.
    EXPECT_EQ(SettingsStore::Current().GetString("complete_reward_unpaid.bad"), R"({"coin": -1000, "hammer": 2})");
}

TEST_F(ScreensTest, ALevelWhoseTemplateCannotBeLoadedSaysSoAndLeadsBackToTheMenu) {
    WriteResource("Broken.json", R"({"children": {"Piece": {"NoSuchPart": {}}}})");
    WriteResource("Config/LevelList.json", R"({"$type": "GameConfigs", "gameList": [
        {"path": "Broken", "levelTime": 10}, {"path": "Tiny", "levelTime": 10}]})");
    Launch();
    EXPECT_EQ(player.WaitFor("InfoDialog").RequireComponent<InfoDialog>().Content(), LevelScene::NotLoadedNotice);
    EXPECT_THAT(Logged(LogLevel::Error), Contains(AllOf(HasSubstr("Level 1 cannot be loaded"), HasSubstr("Broken.json"),
                                                        HasSubstr("NoSuchPart"))));
    const float timeLeft = TimeLeft();
    player.Wait(3);
    EXPECT_EQ(TimeLeft(), timeLeft) << "the clock does not run";
    LeaveBy("InfoDialog/Ok", "MenuScene");
    EXPECT_FALSE(IsCompleted(1));
}

TEST_F(ScreensTest, AFailedStartUpIsShownAndLoggedAndNotCountedAsALaunch) {
    WriteResource("Config/Services.json", R"({"$type": "ScriptableServiceLocatorConfigImpl"})");
    Scene::Load("SplashScene");
    player.WaitFor("Failure", 1);
    EXPECT_THAT(TakeExceptions(), testing::ElementsAre(HasSubstr("No configuration provides")));
    // Read with 1 as the default, so a counter that was not written passes, while one raised by
    // the failed start would be 2.
    EXPECT_EQ(SettingsStore::Current().GetInt("session_data_plumwick", 1), 1);
}

TEST_F(ScreensTest, TheRewardIsDoubledOnlyByACompletedAdAndPaidOnce) {
    StartLevel(2);
    Win();
    Refuse("Double");
    EXPECT_EQ(GamePlayer::Balance("coin"), 0);
    Watch("Double");
    // A press on Claim after the doubled reward must add nothing: 2 * 20 coins, 2 * 4 hammers and
    // one ad counted, as the refused one does not count.
    player.Tap("Claim");
    player.WaitFor("CompletedDialog");
    EXPECT_EQ(GamePlayer::Balance("coin"), 40);
    EXPECT_EQ(GamePlayer::Balance("hammer"), 8);
    EXPECT_EQ(GamePlayer::Balance("ad_level_complete"), 1);
}

TEST_F(ScreensTest, ALevelWithFewerThanTwoRewardsStillLeadsOn) {
    // A configuration for level 2 that names no rewards. It is JSON held in a string, hence the
    // escaped quotes, and has to be there before the launch.
    WriteFile(DataPath() / "remote_config.json", R"({"variant_level_story_2_json":
        "{\"$type\": \"Zorvane.SerializableLevelConfig, Zorvane.Extension.Runtime\"}"})");
    StartLevel(2);
    WinAndClaim();
    EXPECT_EQ(GamePlayer::Balance("coin"), 0);
}

TEST_F(ScreensTest, NextWrapsPastTheLastLevelAndASecondPressIsIgnored) {
    StartLevel(3);
    // Level 3 is the last entry. Its Next leads on to 4, beyond the end of the list, and the Next
    // of 4 leads to 2.
    for (const int expected : {4, 2}) {
        WinAndClaim();
        player.Click("Next");
        // Straight to the handler, past any block on touches: if this press counted too, the level
        // would move on twice.
        Get<Button>("Next").OnClicked({});
        ASSERT_TRUE(player.WaitUntil([] { return !Player::Find("CompletedDialog"); }));
        player.WaitForScene("LevelScene");
        EXPECT_EQ(GamePlayer::CurrentLevel(), expected);
    }

    player.GoToLevel(100);
    WinAndClaim();
    EXPECT_TRUE(IsCompleted(1)) << "level 100 is the first entry, and beyond the story's last level";
    LeaveBy("Replay");
    EXPECT_EQ(GamePlayer::CurrentLevel(), 100);
}

TEST_F(ScreensTest, TheHintIsBoughtOnceAndALevelMayBringItsOwn) {
    StartLevel(2);
    Refuse("Hint");
    EXPECT_FALSE(Player::Find("HintDialog") || Settings::isPaused);
    player.Click("Hint");
    player.Click("HintDialog/Close");
    EXPECT_FALSE(Player::Find("Hint/AdMark"));
    // An ad would now stay up until closed by hand, so finding the dialog with no wait shows that
    // the hint did not ask for another.
    player.SetAds(Ads::Manual);
    player.Click("Hint");
    player.WaitFor("HintDialog", 0);

    player.GoToLevel(3);
    EXPECT_FALSE(Player::Find("Hint"));
    int hints = 0;
    // Registering a callback brings the button back, and once the ad is completed the callback
    // runs.
    LevelView::Current().RegisterHintButton([&] { ++hints; });
    player.SetAds(Ads::Reward);
    Watch("Hint");
    EXPECT_EQ(hints, 1);
    EXPECT_FALSE(Settings::isPaused);
}

TEST_F(ScreensTest, ExtraTimeAndASkipNeedACompletedAd) {
    StartLevel(2);
    Refuse("AddTime");
    Refuse("Skip");
    EXPECT_LT(TimeLeft(), 10);
    EXPECT_FALSE(IsCompleted(2) || Settings::isPaused);

    Watch("AddTime");
    EXPECT_GT(TimeLeft(), 90);
    player.Click("Pause");
    LeaveBy("PauseDialog/Skip");
    EXPECT_TRUE(IsCompleted(2));
    EXPECT_EQ(GamePlayer::CurrentLevel(), 3);
    EXPECT_EQ(GamePlayer::Balance("coin"), 0);
}

TEST_F(ScreensTest, APauseHoldsTheCountdownAndALevelThatWasQuitCannotBeWon) {
    StartLevel(2);
    player.Click("Pause");
    const float timeLeft = TimeLeft();
    player.Wait(20);
    player.Click("Resume");
    player.Wait(0.5f);
    // The 20 seconds of pause are twice the level's time and cost nothing. Of the half second
    // after Resume only 0.15 to 0.35 may come off the clock, as it runs again a little after the
    // press.
    EXPECT_NEAR(TimeLeft(), timeLeft - 0.25f, 0.1f);

    // The winning drag is followed at once by a pause, so the win is still pending when the player
    // quits. The long waits give it every chance to arrive, and it must not.
    player.Drag("Piece", "Hole");
    player.Click("Pause");
    player.SetAds(Ads::Manual);
    player.Wait(400);  // Long enough for the cap on interstitials to lapse.
    player.Click("PauseDialog/Menu");
    player.Wait(5);
    player.Click("AdCloseButton");
    player.WaitForScene("MenuScene");
    EXPECT_FALSE(IsCompleted(2) || Settings::isPaused);
    EXPECT_THAT(Analytics(), HasSubstr("inters_back_menu"));
}

TEST_F(ScreensTest, RunningOutOfTimeOffersMoreAndARefusalRestartsTheLevel) {
    StartLevel(2);
    player.WaitFor("OutOfTimeDialog", 10);
    EXPECT_EQ(Get<Text>("TimeLeft").GetText(), "00:00");
    Refuse("WatchAd");
    EXPECT_TRUE(Player::Find("OutOfTimeDialog"));
    Watch("WatchAd");
    // The refill is 90 seconds and Watch waits 1.5 after the ad: 88.5 are left, shown as 01:28.
    EXPECT_EQ(Get<Text>("TimeLeft").GetText(), "01:28");

    player.WaitFor("OutOfTimeDialog", 90);
    LeaveBy("OutOfTimeDialog/Close");
    EXPECT_EQ(GamePlayer::CurrentLevel(), 2);
    EXPECT_GT(TimeLeft(), 9);
    EXPECT_FALSE(Settings::isPaused);
}

TEST_F(ScreensTest, LosingTheLastHeartOffersARevivalThatNoButtonCanGetRound) {
    StartLevel(2);
    // Five is more than the two hearts there are, and the count stops at x0. The buttons are
    // tapped at once, before the test waits for the dialog to open.
    Service<PlayerController>().GetDamage(5);
    for (const char* button : {"AddTime", "Hint", "Pause", "Skip"}) {
        player.Tap(button);
    }
    EXPECT_TRUE(Settings::isPaused);
    EXPECT_FALSE(Player::Find("PauseDialog") || Player::Find("HintDialog") || IsCompleted(2));

    player.WaitFor("OutOfHeartDialog", 1);
    EXPECT_EQ(Get<Text>("WatchAd/Label").GetText(), "+2");
    Refuse("WatchAd");
    EXPECT_EQ(Get<Text>("HealthBar/Count").GetText(), "x0");
    Watch("WatchAd");
    EXPECT_EQ(Get<Text>("HealthBar/Count").GetText(), "x2");
    EXPECT_FALSE(Settings::isPaused);

    Service<PlayerController>().GetDamage(2);
    LeaveBy("OutOfHeartDialog/Close");
    EXPECT_EQ(Get<Text>("HealthBar/Count").GetText(), "x2");
}

TEST_F(ScreensTest, TheMenuUnlocksALevelOnlyForACompletedAd) {
    Launch();
    Launch();
    player.Click("LockTab");
    EXPECT_EQ(player.WaitFor("PopUp", 0).GetComponentInChildren<Text>()->GetText(), "Coming soon");
    player.Click("BuildingTab");
    EXPECT_FALSE(Player::Find("Level3"));
    player.Click("HomeTab");

    // Level 3 is locked while level 2 is unwon. The completed ad marks level 2 as completed and
    // opens level 3.
    player.Click("Level3");
    Refuse("WatchAd");
    EXPECT_FALSE(IsCompleted(2));
    LeaveBy("WatchAd");
    EXPECT_TRUE(IsCompleted(2));
    EXPECT_EQ(GamePlayer::CurrentLevel(), 3);
    EXPECT_THAT(Analytics(), testing::AllOf(HasSubstr("menu_scene_building"), HasSubstr("unlock_level_dialog")));
}

TEST_F(ScreensTest, TheConsolesCommandsMoveBetweenLevelsAndIgnoreNumbersBelowOne) {
    Launch();
    // The description has to match a listed command to the letter. The second of waiting lets the
    // scene change, so that the level returned is the one the command led to.
    const auto run = [&](std::string_view description, std::string argument = {}) {
        const auto commands = Service<IConsoleManager>().Commands();
        Await(
            (*std::ranges::find(commands, description, &IConsoleCommand::Description))->Execute({std::move(argument)}));
        player.Wait(1);
        return GamePlayer::CurrentLevel();
    };
    EXPECT_EQ(run("Go to previous level"), 1);
    EXPECT_EQ(run("Go to level", "0"), 1);
    EXPECT_EQ(run("Go to level", "two"), 1);
    EXPECT_EQ(run("Go to level", "2"), 2);
    EXPECT_EQ(run("Go to next level"), 3);
    run("Unlock all level");
    run("+9999 hammer");
    run("Toggle UI");
    EXPECT_TRUE(IsCompleted(1));
    EXPECT_EQ(GamePlayer::Balance("hammer"), 9999);
    EXPECT_FALSE(Player::Find("Pause"));
}

TEST_F(ScreensTest, TheWholeDesignScreenStaysInViewWhateverShapeTheWindowIsGiven) {
    Launch();
    for (const Vector2Int size :
         {Vector2Int(720, 1680), Vector2Int(768, 1024), Vector2Int(1600, 900), Vector2Int(1000, 1550)}) {
        Screen::Current().size = size;
        Step(2);
        // The view must hold 10.125 by 18 units and exceed them in one direction at most. At
        // 1600x900 it is 32 by 18, with margins 21.875 and 0; at 720x1680 it is 10.125 by 23.625,
        // with margins 0 and 5.625. A negative margin would mean that part of the design is cut
        // off.
        const Vector2 margin = Camera::Main().View().Size() - Vector2(10.125f, 18);
        EXPECT_NEAR(std::min(margin.x, margin.y), 0, 0.001f) << size.x << 'x' << size.y;
    }
}

}  // namespace

TEST_F(ScreensTest, OnATallPhoneTheLevelsButtonsSitByTheSceneAsOnA16To9One) {
    // Both are as wide, so the world is drawn at one scale, and what is left is where the buttons sit beside it.
    const auto offsets = [&](Vector2Int size) {
        Options().screenSize = size;
        StartLevel(1);
        const auto screenY = [](float worldY) { return Camera::Main().WorldToScreenPoint(Vector3(0, worldY, 0)).y; };
        const auto bounds = [](const char* name) {
            return Player::Find(name)->RequireComponent<RectTransform>().ScreenBounds();
        };
        // Distances in pixels: Pause's top below the world's 9, Skip's bottom above its -9, and
        // Hint's right side from Pause's left. At 720 wide a unit is 71.1 pixels, so in the tall
        // window both lines lie (1680 - 1280) / 2 = 200 pixels in from the edges, and the buttons
        // have to move with them.
        return std::array{screenY(9) - bounds("Pause").max.y, bounds("Skip").min.y - screenY(-9),
                          bounds("Hint").max.x - bounds("Pause").min.x};
    };
    const auto standard = offsets({720, 1280});
    const auto tall = offsets({720, 1680});
    for (std::size_t i = 0; i < standard.size(); ++i) {
        EXPECT_NEAR(tall[i], standard[i], 1) << i;
    }
}

TEST_F(ScreensTest, OnATallPhoneWithADeepNotchTheLevelsButtonsStillKeepOutOfIt) {
    Options().screenSize = {720, 1680};
    StartLevel(1);
    // The tall window leaves 200 pixels above and below the scene's 18 units. Insets of 400 and
    // 300 reach further, so buttons that merely followed the scene would lie in them. They are set
    // after the level has opened, so the layout has to react to the change.
    Screen::Current().insetsTopRight = {0, 400};
    Screen::Current().insetsBottomLeft = {0, 300};
    Step(2);
    const auto bounds = [](const char* name) {
        return Player::Find(name)->RequireComponent<RectTransform>().ScreenBounds();
    };
    EXPECT_LE(bounds("Pause").max.y, 1680 - 400);
    EXPECT_GE(bounds("Skip").min.y, 300);
}
