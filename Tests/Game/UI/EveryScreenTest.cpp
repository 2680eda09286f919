#include <set>

#include "Assets/Scripts/Level/Status/PlayerController.h"
#include "Assets/Scripts/UI/SplashScene.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Text.h"
#include "Runtime/Manager/Dialog/IDialogManager.h"
#include "Runtime/Manager/Store/IStoreManager.h"
#include "Tests/Support/Coverage.h"
#include "Tests/Support/Game/GameTest.h"

using namespace Engine;
using namespace Zorvane;

namespace {

constexpr int CottageCost = 38;

class EveryScreenTest : public GameTest {
protected:
    /// Waits for the object to come to rest, and for what opened with it to settle, then looks at the screen.
    void LookAt(std::string_view name) {
        player.WaitFor(name);
        player.Wait(1);
        Look(fmt::format("{} on the {}", name, Scene::Name()));
    }

    void Look(const std::string& moment) {
        const std::vector<Drawn> drawn = DrawnFromBackToFront();
        for (const std::string& text : TextsCoveredInPart(drawn)) {
            covered.insert(fmt::format("{}: {}", moment, text));
        }
        for (const std::string& part : BuildingUnderTheScreen(drawn)) {
            covered.insert(fmt::format("{}: {}", moment, part));
        }
        for (const Drawn& part : drawn) {
            if (!part.text.empty()) {
                seen.insert(part.text);
            }
        }
        lookedAt.insert(moment);
    }

    /// Looks at each full-screen ad once it has faded in and stood for half a second, then takes its reward and
    /// closes it. The splash says no more that it is loading from the ad's first frame on, as it would read through
    /// while the ad fades in.
    void LookAtEachAd() {
        player.SetAds(GamePlayer::Ads::Manual);
        player.SetWatcher([this, standing = std::optional<float>()]() mutable {
            SceneObject* close = Player::Find("AdCloseButton");
            if (!close) {
                standing.reset();
                return;
            }
            if (!standing) {
                standing = 0;
                EXPECT_FALSE(Scene::Name() == "SplashScene" && Player::Find("Loading")) << "behind the app-open ad";
            }
            if (Player::CanReach(*close)) {
                *standing += Player::Frame;
            }
            if (*standing < 0.5f || *standing >= 0.5f + Player::Frame) {
                return;  // Looked at once, on the frame when it has stood for half a second.
            }
            Look(fmt::format("the {} over the {}", Get<Text>("FullScreenAd/Column/Format").GetText(), Scene::Name()));
            if (Player::Find("AdRewardButton")) {
                player.Tap("AdRewardButton");
            }
            player.Tap("AdCloseButton");
        });
    }

    /// Builds the village's area a hammer at a time, looking at it once each hammer has landed, until Next shows.
    void LookAtEveryStageOfTheBuild() {
        LookAt("Build");
        for (int hammer = 1; Player::Find("Build") && Player::CanReach(*Player::Find("Build")); ++hammer) {
            ASSERT_LE(hammer, 60) << "the building was not finished";
            player.Hold("Build", 1.0f / 8);
            player.Wait(1.2f);
            Look(fmt::format("the {} after {} presses of Build", Scene::Name(), hammer));
        }
        LookAt("Next");
    }

    std::set<std::string> seen;      ///< The texts looked at.
    std::set<std::string> lookedAt;  ///< Where.
    std::set<std::string> covered;   ///< What was found, and where.
};

TEST_F(EveryScreenTest, NoTextIsCoveredInPartOnAnyDialogOrAdFromTheFirstLaunchOn) {
    const std::filesystem::path folders = DataPath().parent_path();
    for (const Vector2Int screen : {Vector2Int{540, 1260}, Vector2Int{720, 1280}, Vector2Int{768, 1024}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        Options().screenSize = screen;
        Options().dataFolder = folders / fmt::format("{}x{}", screen.x, screen.y);  // Each a first launch.
        seen.clear();
        lookedAt.clear();
        covered.clear();
        LookAtEachAd();
        Launch();

        LookAt("Pause");
        player.Click("Pause");
        LookAt("PauseDialog/Resume");
        player.Click("PauseDialog/Resume");
        player.Click("Hint");
        LookAt("HintDialog/Close");
        player.Click("HintDialog/Close");
        player.Wait(1);  // Until the dialog has gone, and lets presses through.
        player.Solve();
        LookAt("CompleteRewardDialog/Claim");
        // With the hammers of the levels to come, so that the whole cottage is built.
        Service<Zorvane::IStoreManager>().AddBalance("hammer", CottageCost);
        player.Click("CompleteRewardDialog/Claim");
        player.WaitForScene("BuildingScene");
        LookAtEveryStageOfTheBuild();
        player.Click("Next");
        player.WaitForScene("LevelScene");

        Service<PlayerController>().GetDamage(5);
        LookAt("OutOfHeartDialog/Close");
        player.Click("OutOfHeartDialog/Close");
        player.WaitForScene("LevelScene");
        player.WaitFor("OutOfTimeDialog/Close", 300);
        LookAt("OutOfTimeDialog/Close");
        player.Click("OutOfTimeDialog/Close");
        player.WaitForScene("LevelScene");
        player.Wait(1);
        player.Solve();
        player.Click("CompleteRewardDialog/Claim");
        LookAt("CompletedDialog/Menu");
        player.Wait(400);  // Long enough for the cap on interstitials to lapse, so that one shows on the way out.
        player.Click("CompletedDialog/Menu");
        player.WaitForScene("MenuScene");

        LookAt("Settings");
        player.Click("Settings");
        LookAt("SettingDialog/Close");
        player.Click("SettingDialog/Close");
        player.Click("BuildingTab");
        LookAt("Village/Build");
        player.Click("LockTab");
        LookAt("PopUp");
        player.Click("HomeTab");
        player.Click("Level4");
        LookAt("UnlockLevelDialog/Close");
        player.Click("UnlockLevelDialog/Close");
        const Task<> notice = DialogManagerExtensions::ShowInfoDialog(Service<IDialogManager>(),
                                                                      std::string(SplashScene::NotSavingNotice));
        LookAt("InfoDialog/Ok");
        player.Click("InfoDialog/Ok");
        player.SetWatcher(nullptr);

        EXPECT_THAT(covered, testing::IsEmpty());
        EXPECT_THAT(lookedAt, testing::Contains("the App Open Ad over the SplashScene"));
        EXPECT_THAT(lookedAt, testing::Contains("the Rewarded Ad over the LevelScene"));
        EXPECT_THAT(lookedAt, testing::Contains(testing::StartsWith("the Interstitial Ad over the")));
        for (const std::string_view words : {"CLOSE", "Coming soon", "Plum Cottage"}) {
            EXPECT_TRUE(seen.contains(std::string(words))) << words;
        }
        EXPECT_TRUE(seen.contains(std::string(SplashScene::NotSavingNotice)));
    }
}

}  // namespace
