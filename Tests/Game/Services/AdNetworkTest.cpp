/*
 * Runs one rewarded ad through the game under three ad configurations and checks which network
 * served it. Each case writes the ads asset before launch, shows the ad, and then looks for the
 * expected calls in the journal files that the networks leave in the data folder.
 */
#include <fmt/format.h>

#include "Runtime/Manager/Ads/AdsManagerExtensions.h"
#include "Runtime/Manager/Audio/IAudioManager.h"
#include "Runtime/Manager/Background/IBackgroundManager.h"
#include "Tests/Support/Game/GameTest.h"

using namespace Engine;
using namespace Zorvane;
using namespace testing;

namespace {

// Both networks get the same ad ids, so it is the journal's file and the wording of the call that
// tell them apart.
constexpr auto AdMob = R"({"$type": "ScriptableAdMobAdsManagerConfig", "_appOpenAdId": "open",
                           "_interstitialAdId": "inter", "_rewardedAdId": "reward"})";
constexpr auto AppLovin = R"({"$type": "ScriptableAppLovinAdsManagerConfig", "_appOpenAdId": "open",
                              "_interstitialAdId": "inter", "_rewardedAdId": "reward"})";

// `ads` is pasted into the asset as raw JSON, so it is either a path that carries its own quotes
// or a whole object.
struct Choice {
    const char* name;
    const char* ads;  ///< What the game's ads asset wraps.
    /// The calls that show the splash screen's app-open ad and then a rewarded one, in each network's journal.
    std::vector<std::pair<const char*, const char*>> shows;
};

/// The game with its ads asset edited to name another network, or a mix of them, and nothing else changed.
class AdNetworkTest : public GameTest, public WithParamInterface<Choice> {
protected:
    // Both files are written for every case, since the mix refers to the two of them.
    AdNetworkTest() {
        WriteResource("Config/AdMob.json", AdMob);
        WriteResource("Config/AppLovin.json", AppLovin);
    }
};

INSTANTIATE_TEST_SUITE_P(
    Game, AdNetworkTest,
    Values(Choice{"AdMob", R"("Config/AdMob.json")", {{"admob.log", "Show open"}, {"admob.log", "Show reward"}}},
           Choice{
               "AppLovin",
               R"("Config/AppLovin.json")",
               {{"applovin.log", "AppOpen.Show open app_open_splash"}, {"applovin.log", "Rewarded.Show reward hint"}}},
           Choice{"Mix",
                  R"({"$type": "ScriptableMultiAdsManagerConfig", "_appOpenAdConfig": "Config/AdMob.json",
                      "_interstitialAdConfig": "Config/AdMob.json", "_rewardedAdConfig": "Config/AppLovin.json"})",
                  {{"admob.log", "Show open"}, {"applovin.log", "Rewarded.Show reward hint"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(AdNetworkTest, TheGameShowsItsAdsFromTheNetworkThatItsAssetNames) {
    WriteResource("Config/Ads.json", fmt::format(R"({{"$type": "ScriptableExtendAdsManagerConfig", "_capDuration": 300,
                                  "_showPopUp": true, "_config": {}}})",
                                                 GetParam().ads));
    Launch();
    auto& ads = Service<IAdsManager>();
    ASSERT_TRUE(Await(AdsManagerExtensions::WaitForLoad(ads, AdFormat::Rewarded)).Success());
    // The task is kept without being awaited, so that the mute and the background lock can be seen
    // while the ad is still showing. Awaiting it lets the ad finish, after which both must be
    // lifted.
    const Task<AdShowResult> show = AdsManagerExtensions::ShowRewardedAd(ads, "hint");
    EXPECT_TRUE(Service<IAudioManager>().IsMuted());
    EXPECT_TRUE(Service<IBackgroundManager>().IsLocked());
    EXPECT_EQ(Await(show).result, AdResult::Completed);
    EXPECT_FALSE(Service<IAudioManager>().IsMuted());
    EXPECT_FALSE(Service<IBackgroundManager>().IsLocked());

    // In each case the first call belongs to the splash screen's ad, shown during the launch and
    // not by this test.
    for (const auto& [journal, call] : GetParam().shows) {
        EXPECT_THAT(ReadFile(DataPath() / journal), HasSubstr(call)) << journal;
    }
    EXPECT_THAT(ReadFile(DataPath() / "analytics.jsonl"), HasSubstr(R"("ad_placement":"hint")"));
}

}  // namespace
