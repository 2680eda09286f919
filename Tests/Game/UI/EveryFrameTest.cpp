#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "Assets/Scripts/Level/Status/PlayerController.h"
#include "Assets/Scripts/UI/SplashScene.h"
#include "Engine/Core/Application.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Text.h"
#include "Runtime/Manager/Console/IConsoleManager.h"
#include "Runtime/Manager/Dialog/IDialogManager.h"
#include "Tests/Support/Game/GameTest.h"

using namespace Engine;
using namespace Zorvane;

namespace {

/// How many frames a picture may be shown smaller than wanted before the size wanted comes.
constexpr int MostFramesSmaller = 3;

/// Plays with every frame drawn as the game's window draws it, without waiting for pictures, on a machine that keeps
/// up: each frame's late pictures are ready for the next, which takes them all in.
class EveryFrameTest : public GameTest, public testing::WithParamInterface<std::string> {
public:
    using GameTest::Launch;
    using GameTest::Service;

    EveryFrameTest() {
        Options().screenSize = {720, 1280};
        player.SetAds(GamePlayer::Ads::Manual);
        player.SetWatcher([this] {
            if (watching) {
                Watch();
            }
            StandAds();
        });
    }

    /// Draws the frame and looks at how it showed each picture.
    void Watch() {
        Graphics::SetWaitForPictures(false);
        Graphics::KeepPicturesShown(true);
        Graphics::TakeAllReadyPictures(true);
        if (const Application* now = &Application::Current(); std::exchange(_application, now) != now) {
            _shown.clear();  // Launched again: whatever was shown has gone.
            _smaller.clear();
        }
        Graphics::DrawFrame();
        ++_frame;
        for (const Graphics::PictureShown& shown : Graphics::PicturesShown()) {
            const auto fault = [&](std::string_view what) {
                faults.insert(fmt::format("{} on the {}: {} of {}", what, Scene::Name(), Describe(shown),
                                          shown.by ? shown.by->Owner().Name() : "?"));
            };
            // Since it was last not drawn at all.
            Shown& seen = _shown[{shown.by, shown.sprite, shown.character, shown.outlined}];
            seen.shown = (seen.lastFrame >= _frame - 1 && seen.shown) || shown.how != Graphics::PictureShown::Missing;
            seen.lastFrame = _frame;
            if (shown.how == Graphics::PictureShown::Missing && seen.lastShown >= _frame - 1 && seen.shown) {
                fault("left out after it was shown");
            }
            seen.lastShown = shown.how != Graphics::PictureShown::Missing ? _frame : seen.lastShown;
            // Each size wanted, in the frames running in which it is.
            Smaller& smaller = _smaller[{shown.by, shown.sprite, shown.character, shown.outlined, shown.size}];
            if (smaller.lastFrame < _frame - 1) {
                smaller = {};
            }
            if (smaller.lastFrame != _frame) {
                smaller.lastFrame = _frame;
                smaller.frames = shown.how == Graphics::PictureShown::Smaller ? smaller.frames + 1 : 0;
            } else if (shown.how != Graphics::PictureShown::Smaller) {
                smaller.frames = 0;
            }
            if (smaller.frames > MostFramesSmaller) {
                fault("smaller for more frames than a few");
            }
        }
        Graphics::WaitForPicturesWanted();
    }

    static std::string Describe(const Graphics::PictureShown& shown) {
        return shown.sprite != 0
                   ? fmt::format("sprite {} at {}", shown.sprite, shown.size)
                   : fmt::format("glyph {} at {}", static_cast<std::uint32_t>(shown.character), shown.size);
    }

    /// Lets each full-screen ad stand for a few seconds, while its poster breathes, then takes its reward and closes
    /// it.
    void StandAds() {
        SceneObject* close = Player::Find("AdCloseButton");
        if (!close) {
            _standing = 0;
            return;
        }
        if (Player::CanReach(*close)) {
            _standing += Player::Frame;
        }
        if (_standing < 3) {
            return;
        }
        _standing = 0;
        adsSeen.push_back(
            fmt::format("{} over the {}", Get<Text>("FullScreenAd/Column/Format").GetText(), Scene::Name()));
        if (Player::Find("AdRewardButton")) {
            player.Tap("AdRewardButton");
        }
        player.Tap("AdCloseButton");
    }

    void RunCommand(std::string_view description, std::string argument = {}) {
        const auto commands = Service<IConsoleManager>().Commands();
        Await(
            (*std::ranges::find(commands, description, &IConsoleCommand::Description))->Execute({std::move(argument)}));
        player.Wait(1);
    }

    void Look(std::string_view name) {
        player.WaitFor(name);
        player.Wait(1.5f);
    }

    bool watching = true;
    std::set<std::string> faults;
    std::vector<std::string> adsSeen;  ///< Each full-screen ad, as it was closed.

private:
    struct Shown {
        std::int64_t lastFrame = -2;  ///< When it was last drawn, at any size or not at all.
        std::int64_t lastShown = -2;  ///< When it was last drawn at some size.
        bool shown = false;           ///< At some size, since it was last not drawn at all.
    };
    struct Smaller {
        std::int64_t lastFrame = -2;
        int frames = 0;  ///< Running, in which it was shown smaller than wanted.
    };

    std::map<std::tuple<const Renderer*, std::uint64_t, char32_t, bool>, Shown> _shown;
    std::map<std::tuple<const Renderer*, std::uint64_t, char32_t, bool, float>, Smaller> _smaller;
    std::int64_t _frame = 0;
    const Application* _application = nullptr;
    float _standing = 0;
};

/// The screens other than the levels, each played through from a first launch.
const std::map<std::string, std::function<void(EveryFrameTest&, GamePlayer&)>>& Screens();

TEST_P(EveryFrameTest, ShowsEveryPictureItHasShownInEachFrameAndCatchesUpWithSizesAtOnce) {
    if (const auto screen = Screens().find(GetParam()); screen != Screens().end()) {
        screen->second(*this, player);
    } else {
        watching = false;
        Launch();
        player.GoToLevel(GetParam());
        watching = true;
        player.Wait(1);
        EXPECT_TRUE(GamePlayer::CurrentLevel() == 1 || Player::Find("BannerAd")) << "a banner under the level";
        player.Solve();
        Look("CompleteRewardDialog/Claim");
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

const std::map<std::string, std::function<void(EveryFrameTest&, GamePlayer&)>>& Screens() {
    using Test = EveryFrameTest;
    static const std::map<std::string, std::function<void(Test&, GamePlayer&)>> screens{
        {"AppOpenAd",
         [](Test& test, GamePlayer& player) {
             test.Launch();  // Over the splash on the first launch, which opens the first level.
             player.Solve();
             player.Click("CompleteRewardDialog/Claim");
             player.WaitForScene("BuildingScene");
             test.Launch();  // Over the splash again, which then opens the menu.
             player.WaitForScene("MenuScene");
             EXPECT_THAT(test.adsSeen,
                         testing::ElementsAre("App Open Ad over the SplashScene", "App Open Ad over the SplashScene"));
         }},
        {"InterstitialAndRewardedAds",
         [](Test& test, GamePlayer& player) {
             test.watching = false;
             test.Launch();
             player.Click("Pause");
             player.Wait(400);  // Long enough for the cap on interstitials that the app-open ad began to lapse.
             test.watching = true;
             player.Click("PauseDialog/Skip");
             player.WaitForScene("LevelScene");
             player.Wait(2);
             player.Click("Pause");
             player.Click("PauseDialog/Menu");
             player.WaitForScene("MenuScene");
             EXPECT_THAT(test.adsSeen, testing::Contains("Rewarded Ad over the LevelScene"));
             EXPECT_THAT(test.adsSeen, testing::Contains("Interstitial Ad over the LevelScene"));
         }},
        {"Dialogs",
         [](Test& test, GamePlayer& player) {
             test.Launch();
             player.Click("Pause");
             test.Look("PauseDialog/Resume");
             player.Click("PauseDialog/Resume");
             player.Click("Hint");
             test.Look("HintDialog/Close");
             player.Click("HintDialog/Close");
             player.Wait(1);
             player.Solve();
             player.Click("CompleteRewardDialog/Claim");
             player.WaitForScene("BuildingScene");
             player.Hold("Build", 1);
             player.Click("Next");
             player.WaitForScene("LevelScene");  // The second level, which has hearts.
             test.Service<PlayerController>().GetDamage(5);
             test.Look("OutOfHeartDialog/Close");
             player.Click("OutOfHeartDialog/Close");
             player.WaitForScene("LevelScene");
             test.watching = false;
             player.WaitFor("OutOfTimeDialog/Close", 300);
             test.watching = true;
             test.Look("OutOfTimeDialog/Close");
             player.Click("OutOfTimeDialog/Close");
             player.WaitForScene("LevelScene");
             player.Wait(1);
             player.Solve();
             player.Click("CompleteRewardDialog/Claim");
             test.Look("CompletedDialog/Menu");
             player.Click("CompletedDialog/Menu");
             player.WaitForScene("MenuScene");
             player.Click("Level4");
             test.Look("UnlockLevelDialog/Close");
             player.Click("UnlockLevelDialog/Close");
             const Task<> notice = DialogManagerExtensions::ShowInfoDialog(test.Service<IDialogManager>(),
                                                                           std::string(SplashScene::NotSavingNotice));
             test.Look("InfoDialog/Ok");
             player.Click("InfoDialog/Ok");
         }},
        {"MenuAndSettings",
         [](Test& test, GamePlayer& player) {
             test.watching = false;
             test.Launch();
             player.Solve();
             player.Click("CompleteRewardDialog/Claim");
             player.WaitForScene("BuildingScene");
             test.watching = true;
             test.Launch();
             player.WaitForScene("MenuScene");
             for (const char* tab : {"BuildingTab", "LockTab", "HomeTab"}) {
                 player.Click(tab);
                 player.Wait(1.5f);
             }
             player.Click("Settings");
             test.Look("SettingDialog/Close");
             player.Click("Music");
             player.Click("SettingDialog/Close");
             player.Wait(1);
         }},
        {"VillageAndAWholeBuild",
         [](Test& test, GamePlayer& player) {
             test.watching = false;
             test.Launch();
             test.RunCommand("+9999 hammer");
             player.Solve();
             test.watching = true;
             player.Click("CompleteRewardDialog/Claim");
             player.WaitForScene("BuildingScene");
             test.Look("Build");
             for (int hold = 0; hold < 30 && Player::Find("Build"); ++hold) {
                 player.Hold("Build", 2);
                 player.Wait(1);
             }
             EXPECT_FALSE(Player::Find("Build")) << "the village is built";
         }},
    };
    return screens;
}

std::vector<std::string> Rows() {
    std::vector<std::string> rows = GameTest::ShippedLevelNames();
    for (const auto& [name, play] : Screens()) {
        rows.push_back(name);
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Listed, EveryFrameTest, testing::ValuesIn(Rows()), [](const auto& row) { return row.param; });

}  // namespace
