/*
 * Plays the game's own ads configuration with placeholder ads, through the buttons and views a
 * player would meet. A test starts a show, presses the ad's buttons through `player`, and only
 * then awaits the answer, since a show stays open until it is closed. The tests cover rewards,
 * muting and input blocking, the cap between shows, disabled ads, and the place and size of
 * banners. Screen positions are in pixels and layout sizes in canvas units, so the same ad has two
 * sets of numbers, 1.5 apart.
 */
#include "Engine/Core/WallClock.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/LayoutGroup.h"
#include "Runtime/Manager/Ads/Placeholder/PlaceholderAdsManager.h"
#include "Runtime/Manager/Dialog/InfoDialog.h"
#include "Runtime/Manager/PopUp/PopUp.h"
#include "Tests/Runtime/Manager/Ads/AdsTest.h"

using namespace Engine;
using namespace Zorvane;
using namespace Zorvane::AdsManagerExtensions;
using namespace testing;

namespace {

/// The game's own ads configuration, on a screen with 1.5 pixels to the canvas unit.
class PlaceholderAdsTest : public AdsTest {
protected:
    // Must match the cap in the game's ads configuration, which the fixture loads.
    static constexpr int CapSeconds = 300;

    PlaceholderAdsTest() {
        Options().screenSize = {1620, 2880};
        // The screen size is an option of the run, so it is set before the restart and the
        // services start after it.
        Restart();
        StartAds(Resources::Load<ScriptableServiceConfig>("Config/Ads"));
    }

    // Long enough for the placeholder ads to load. Tests that expect `NotLoaded` show an ad before
    // calling this.
    void WaitUntilLoaded() { Advance(1.1f); }

    // Waits for the button first, because an ad's buttons need not be there when the show begins.
    void Press(const char* button) { player.Tap(player.WaitFor(button)); }

    // For an ad that is ready to show: a refused one brings up no close button to press. The task
    // is awaited after the press, as it cannot finish before.
    AdShowResult ShowAndClose(AdFormat format) {
        const auto show = Ads().ShowFullScreenAd(format, "test");
        Press("AdCloseButton");
        return Await(show);
    }

    // Finds the view by name and needs one to be on screen. Hide one banner format before
    // measuring another, or the box may belong to the wrong one.
    static Rect VisibleBox() {
        return Player::Find("PlaceholderBannerAdView")->RequireComponent<RectTransform>().ScreenBounds();
    }

    static SceneObject& GameCanvas() { return Service<ICanvasManager>().CurrentCanvas().Owner(); }
};

// Closing without the reward button cancels the show and opens an explanation, and the answer is
// held back until that is closed too. With the reward earned, the ad still waits for its close
// button.
TEST_F(PlaceholderAdsTest, ARewardedAdCompletesOnlyAfterItsRewardButton) {
    WaitUntilLoaded();
    const auto skipped = ShowRewardedAd(Ads(), "reward_hint");
    Press("AdCloseButton");
    EXPECT_EQ(player.WaitFor("InfoDialog").RequireComponent<InfoDialog>().Content(), "Canceled");
    player.Wait(1);
    EXPECT_FALSE(skipped.IsCompleted()) << "The answer waits for the explanation to be closed";
    Press("InfoDialog/Ok");
    EXPECT_EQ(Await(skipped), AdShowResult::Canceled());

    // Clears the events of the skipped show, so those checked below come from the completed one.
    TakeEventNames();
    const auto watched = ShowRewardedAd(Ads(), "reward_hint");
    Press("AdRewardButton");
    EXPECT_EQ(Player::Find("AdRewardButton/Label")->RequireComponent<Text>().GetText(), "REWARDED");
    player.Wait(5);
    EXPECT_FALSE(watched.IsCompleted());
    Press("AdCloseButton");
    EXPECT_EQ(Await(watched), AdShowResult::Completed());
    EXPECT_THAT(TakeEventNames(), IsSupersetOf({"conv_rewarded_logic", "conv_rewarded_completed", "track_ad"}));
    EXPECT_FALSE(Player::Find("PlaceholderFullScreenAdView"));
}

TEST_F(PlaceholderAdsTest, AShowMutesTheSoundAndBlocksTheGameUntilItEnds) {
    auto& button = Spawn(R"({"RectTransform": {"anchor": "TopLeft", "size": [200, 200]}, "Button": {}})", &GameCanvas())
                       .RequireComponent<Button>();
    // Counts the taps that get through to the game. The three during the show must leave it at 0,
    // and the first one after it makes it 1.
    int clicks = 0;
    button.AddListener(button, [&] { ++clicks; });
    WaitUntilLoaded();

    const auto show = ShowRewardedInterstitialAd(Ads(), "test");
    EXPECT_TRUE(IsMuted());
    player.Tap(button);
    player.WaitFor("AdCloseButton");
    // A rewarded interstitial offers no reward button and completes by being closed.
    EXPECT_FALSE(Player::Find("AdRewardButton"));
    player.Tap(button);
    // A second show during the first is turned away at once and leaves the first one running.
    EXPECT_EQ(Await(ShowRewardedAd(Ads(), "test")), AdShowResult::Locked());
    Press("AdCloseButton");
    // The close button is pressed but the show has not answered yet, so the game is still blocked
    // and muted.
    player.Tap(button);
    EXPECT_TRUE(IsMuted());
    EXPECT_EQ(Await(show), AdShowResult::Completed());
    EXPECT_EQ(clicks, 0);

    EXPECT_FALSE(IsMuted());
    player.Tap(button);
    EXPECT_EQ(clicks, 1);

    // The end of a show puts back the earlier state and does not simply unmute.
    Service<IAudioManager>().SetMuted(true);
    ShowAndClose(AdFormat::Interstitial);
    EXPECT_TRUE(IsMuted()) << "It was muted before";
}

TEST_F(PlaceholderAdsTest, AShowSurvivesASceneChangeAndEndsQuietlyWithTheGame) {
    WriteResource("Scenes/Empty.json", "{}");
    WaitUntilLoaded();
    const auto show = ShowAppOpenAd(Ads(), "test");
    player.WaitFor("AdCloseButton");
    // The close button must still be found after the scene that was open at the start of the show
    // is gone.
    Await(Scene::Load("Empty"));
    Press("AdCloseButton");
    EXPECT_EQ(Await(show), AdShowResult::Completed());
    EXPECT_FALSE(IsLocked());

    // Left open and never awaited: the game quits in the middle of this show.
    ShowRewardedAd(Ads(), "test");
    player.WaitFor("AdCloseButton");
    Quit();
}

// Interstitial and app-open ads share one cap of 300 seconds. It holds at 299 after the first show
// and is over at 300, and the app-open show then starts it again for both.
TEST_F(PlaceholderAdsTest, TheCapHoldsBothUnrewardedFormatsAndThenLapses) {
    EXPECT_EQ(Await(ShowInterstitialAd(Ads(), "test")), AdShowResult::NoAds(AdResult::NotLoaded));
    WaitUntilLoaded();
    ASSERT_EQ(ShowAndClose(AdFormat::Interstitial), AdShowResult::Completed());
    const std::int64_t shownAt = WallClock::Now();

    // A rewarded interstitial is neither held by the cap nor restarts it. Had this show at 100
    // counted, the cap would last until 400 and the check at 300 would fail.
    WallClock::Set(shownAt + 100);
    EXPECT_EQ(ShowAndClose(AdFormat::RewardedInterstitial), AdShowResult::Completed());
    WallClock::Set(shownAt + CapSeconds - 1);
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::AppOpen}) {
        TakeEventNames();
        // The cap makes a format report itself as not loaded, while the show names the real
        // reason.
        EXPECT_FALSE(Ads().IsAdLoaded(format));
        EXPECT_EQ(Await(Ads().ShowFullScreenAd(format, "test")), (AdShowResult{AdResult::Capped, "Capped"}));
        // A refused show is tracked as well.
        EXPECT_THAT(TakeEventNames(), Contains("track_ad"));
    }

    WallClock::Set(shownAt + CapSeconds);
    EXPECT_TRUE(Ads().IsAdLoaded(AdFormat::AppOpen));
    EXPECT_EQ(ShowAndClose(AdFormat::AppOpen), AdShowResult::Completed());
    EXPECT_FALSE(Ads().IsAdLoaded(AdFormat::Interstitial));
}

TEST_F(PlaceholderAdsTest, ARewardedAdThatIsNotLoadedSaysSoInAPopUpAndInTheLog) {
    // The result is read without waiting, so the answer does not depend on the pop-up, unlike the
    // dialog after a skipped ad.
    EXPECT_EQ(ShowRewardedAd(Ads(), "test").Result(), AdShowResult::NoAds(AdResult::NotLoaded));
    EXPECT_EQ(player.WaitFor("PopUp").RequireComponent<PopUp>().Content(), "No ads");
    EXPECT_THAT(Logged(LogLevel::Info),
                Contains(ContainsRegex("BaseFullScreenAd.*: Show: result=NotLoaded message=No ads")));
}

TEST_F(PlaceholderAdsTest, DisablingAdsLeavesOnlyTheRewardedOnes) {
    WaitUntilLoaded();
    for (const AdFormat format : {AdFormat::Banner, AdFormat::Collapsible, AdFormat::Rect}) {
        Ads().SetAdVisible(format, true);
    }
    Ads().DisableAds();
    // Asking for a banner after the ads are disabled must not bring it back.
    SetBannerAdVisible(Ads(), true);
    EXPECT_FALSE(Player::Find("PlaceholderBannerAdView"));
    EXPECT_EQ(Await(ShowInterstitialAd(Ads(), "test")), AdShowResult::NoAds(AdResult::Failed));
    EXPECT_EQ(Await(ShowAppOpenAd(Ads(), "test")), AdShowResult::NoAds(AdResult::Failed));
    EXPECT_EQ(ShowAndClose(AdFormat::RewardedInterstitial), AdShowResult::Completed());
}

// The rect ad is 600 by 500 units, or 900 by 750 pixels. Its anchor is the middle of its top edge,
// so at (800, 2000) the lower left corner is at 800 - 450 = 350 and 2000 - 750 = 1250.
TEST_F(PlaceholderAdsTest, ABannerGoesWhereItIsPut) {
    Ads().SetRectAdAnchor({0.5f, 1});
    SetRectAdPosition(Ads(), Vector2(800, 2000));
    SetRectAdVisible(Ads(), true);
    WaitUntilLoaded();
    EXPECT_THAT(Ads().GetAdSize(AdFormat::Rect), IsNear(Vector2(900, 750)));
    EXPECT_THAT(VisibleBox().min, IsNear(Vector2(350, 1250)));
    EXPECT_THAT(GetRectAdPosition(Ads()), IsNear(Vector2(800, 2000)));

    SetRectAdPosition(Ads(), AdPosition::TopRight);
    EXPECT_THAT(VisibleBox().max, IsNear(Vector2(1620, 2880))) << "No offset is left from the absolute placement";

    SetRectAdVisible(Ads(), false);
    SetBannerAdVisible(Ads(), true);
    // The banner is 960 pixels wide and centred at the bottom: (1620 - 960) / 2 = 330.
    EXPECT_THAT(VisibleBox().min, IsNear(Vector2(330, 0)));
    EXPECT_THAT(VisibleBox().Size(), IsNear(Vector2(960, 150)));

    Ads().Dispose();
    // The view is checked for after one more step, not straight after `Dispose`.
    Step();
    EXPECT_FALSE(Player::Find("PlaceholderBannerAdView"));
}

TEST_F(PlaceholderAdsTest, ABannerHasNoSizeBeforeTheStartAndKeepsItsSettingsForIt) {
    PlaceholderAdsManager::Builder builder;
    EXPECT_THAT([&] { builder.Build(); }, ThrowsWith("CanvasManager"));
    // The builder refuses to build without a canvas manager, so it borrows the running game's. The
    // manager built is separate from `Ads()`.
    builder.canvasManager = ServiceLocator::Instance().TryResolve<ICanvasManager>().Lock();
    const auto ads = builder.Build();

    EXPECT_EQ(GetBannerAdSize(*ads), Vector2(0));
    // Position and visibility are set before there is a view, and must be applied by `Initialize`.
    // At the top, the 150-pixel banner begins at 2880 - 150 = 2730.
    SetBannerAdPosition(*ads, AdPosition::TopLeft);
    SetBannerAdVisible(*ads, true);
    EXPECT_EQ(Await(ShowRewardedAd(*ads, "test")), AdShowResult::NoAds(AdResult::NotInitialized));
    Await(ads->Initialize(1, {}));
    EXPECT_THAT(VisibleBox().min, IsNear(Vector2(0, 2730)));
}

TEST_F(PlaceholderAdsTest, ALayerMakesRoomForItsOwnAd) {
    const auto makeLayer = [&](std::string_view mode) -> SceneObject& {
        // The starting height of 9 is neither 0 nor 500, so either of those must have been set by
        // the layer. Doubled braces are how fmt writes a single one.
        return Spawn(fmt::format(R"({{"RectTransform": {{"size": [700, 9]}}, "LayoutElement": {{}},
                                     "BannerAdLayer": {{"_format": "Rect", "_updateMode": "{}"}}}})",
                                 mode),
                     &GameCanvas());
    };
    SceneObject& layer = makeLayer("VisibleOnly");
    const auto size = [&] { return layer.RequireComponent<RectTransform>().Size(); };
    // In this mode the room is kept although the ad is neither loaded nor visible. The height is
    // in canvas units: 750 pixels / 1.5 = 500.
    EXPECT_THAT(makeLayer("Always").RequireComponent<RectTransform>().Size(), IsNear(Vector2(700, 500)));

    SetRectAdVisible(Ads(), true);
    EXPECT_THAT(size(), IsNear(Vector2(700, 0))) << "Not loaded yet";
    WaitUntilLoaded();
    EXPECT_THAT(size(), IsNear(Vector2(700, 500)));
    EXPECT_THAT(layer.RequireComponent<LayoutElement>().PreferredHeight(), Optional(FloatEq(500)));
    SetRectAdVisible(Ads(), false);
    EXPECT_THAT(size(), IsNear(Vector2(700, 0)));

    layer.Destroy();
    Step();
    // Changes the ad once its layer is destroyed. Nothing is checked afterwards; the change itself
    // must not reach the layer that is gone.
    SetRectAdVisible(Ads(), true);
}

TEST_F(PlaceholderAdsTest, AFormatOfTheWrongKindIsRefused) {
    // The task is awaited inside the lambda, so the error is caught whether the call or its task
    // throws it.
    EXPECT_THAT([&] { Await(Ads().ShowFullScreenAd(AdFormat::Banner, "test")); }, ThrowsWith("Invalid ad format"));
    EXPECT_THAT([] { Ads().IsAdVisible(AdFormat::Rewarded); }, ThrowsWith("format"));
    EXPECT_THAT([] { SetBannerAdPosition(Ads(), static_cast<AdPosition>(6)); }, ThrowsWith("position"));
}

}  // namespace
