/*
 * Runs the ads managers of AdMob and AppLovin against simulated SDKs and checks that both behave
 * alike towards the game. The TEST_P tests run once for each entry of Networks, whose fields hold
 * the differences; the TEST_F ones cover what belongs to one network or to a mix. A typical test
 * scripts the simulation, starts the ads, moves the clock on and then looks at the manager's
 * answers, the payments reported or the journal of calls that the SDK received. Scripted values
 * must be set before the load or show that they are to affect.
 */
#include <sstream>

#include "Platform/Ads/MaxSdk.h"
#include "Platform/Ads/MobileAds.h"
#include "Runtime/Manager/Ads/AdMob/AdMobAdsManager.h"
#include "Runtime/Manager/Ads/AppLovin/AmazonAdLoaders.h"
#include "Runtime/Manager/Ads/AppLovin/AppLovinAdsManager.h"
#include "Tests/Runtime/Manager/Ads/AdsTest.h"

using namespace Engine;
using namespace Zorvane;
using namespace Zorvane::AdsManagerExtensions;
using namespace testing;

namespace {

using AdMobSdk = Platform::AdMob::Simulation;
using AppLovinSdk = Platform::AppLovin::Simulation;
using PrecisionType = Platform::AdMob::AdValue::PrecisionType;

constexpr AdFormat FullScreenFormats[] = {AdFormat::AppOpen, AdFormat::Interstitial, AdFormat::RewardedInterstitial,
                                          AdFormat::Rewarded};

/// A network's configuration with a unit for each of the six formats that both have.
std::string NetworkJson(AdNetwork network, std::string_view moreFields = {}) {
    // The braces are doubled for fmt. Further fields come without a leading comma, as it is added
    // here when there are any.
    return fmt::format(R"({{"$type": "Scriptable{}AdsManagerConfig", "_bannerAdId": "banner", "_rectAdId": "rect",
                           "_appOpenAdId": "open", "_interstitialAdId": "inter", "_rewardedInterstitialAdId": "both",
                           "_rewardedAdId": "reward"{}{}}})",
                       EnumName(network), moreFields.empty() ? "" : ", ", moreFields);
}

/// The screen is 720 by 1280, with two pixels to the point.
class AdNetworksTest : public AdsTest {
protected:
    // Whatever a test did with its ads, sound and input must be free again at its end. Tests
    // without a registered manager are passed over.
    void TearDown() override {
        if (ServiceLocator::Instance().TryResolve<IAdsManager>()) {
            EXPECT_FALSE(IsMuted());
            EXPECT_FALSE(IsLocked());
        }
    }

    void StartAndLoad(const std::string& json) {
        // StartAds does not wait for the units, so the second that follows gives the simulation
        // time to load them.
        StartAds(Config(json));
        Advance(1);
    }

    static std::vector<std::string> Calls(const Platform::AdSimulation& sdk) {
        // The journal holds one line a call and is read from its beginning, so a result also
        // includes the calls of earlier steps.
        std::istringstream journal(ReadFile(sdk.JournalPath()));
        std::vector<std::string> calls;
        for (std::string line; std::getline(journal, line);) {
            calls.push_back(line);
        }
        return calls;
    }

    static void PayForImpressions() {
        // 2500 millionths equal the 0.0025 given to AppLovin below, so both networks pay the same.
        AdMobSdk::Current().payment = {2500, PrecisionType::Precise, "USD"};
        AdMobSdk::Current().adSourceName = "house";
        AppLovinSdk::Current().payment = {0.0025, "exact", "house"};
    }
};

/// Where the two networks' SDKs differ in what they do and report; everything else they must play alike.
struct Network {
    AdNetwork id;
    // A function, so that the simulation is looked up at each use; the table itself is built
    // before the first test runs.
    Platform::AdSimulation& (*sdk)();
    bool loadsItsOwnBanners;  ///< Then the manager never sees a banner's failed load.
    double revenue;           ///< As reported for an impression paid 2.5 thousandths of a dollar.
    const char* appOpenFormatName;
    const char* appOpenPlacement;  ///< As reported back; empty where the SDK reports none.
    const char* bannerPlaced;      ///< The SDK's call for a banner at (361, 680) under a 100-point top inset.
    const char* bannerAtTop;
};

// AdMob's revenue is 0.0025 rounded to single precision and widened to double again, hence its
// long tail of digits.
const Network Networks[] = {
    {AdNetwork::AdMob, []() -> Platform::AdSimulation& { return AdMobSdk::Current(); }, false, 0.0024999999441206455,
     "App Open", "", "SetPosition banner 20,250", "SetPosition banner Top"},
    {AdNetwork::AppLovin, []() -> Platform::AdSimulation& { return AppLovinSdk::Current(); }, true, 0.0025, "AppOpen",
     "app_open_menu", "Banner.UpdatePosition banner 20.5 200", "Banner.UpdatePosition banner TopCenter"},
};

class EachNetworkTest : public AdNetworksTest, public WithParamInterface<Network> {
protected:
    static const Network& Net() { return GetParam(); }
    static Platform::AdSimulation& Sdk() { return GetParam().sdk(); }

    // Stops short of the loads, so that a test can add its observers before they end.
    void Start() { StartAds(Config(NetworkJson(Net().id))); }
    // Hides the base's version; tests that need other fields call that one by its qualified name.
    void StartAndLoad() { AdNetworksTest::StartAndLoad(NetworkJson(Net().id)); }
};

INSTANTIATE_TEST_SUITE_P(Ads, EachNetworkTest, ValuesIn(Networks),
                         [](const auto& info) { return std::string(EnumName(info.param.id)); });

TEST_P(EachNetworkTest, EveryUnitLoadsEvenAfterALateAndFailedStart) {
    Sdk().script.startDelay = 3;
    Sdk().script.startSucceeds = false;
    Start();
    // The start stops waiting after about 1 second, although the SDK takes 3 and then reports
    // failure. The units still load once it has answered, within the 3 seconds that follow.
    EXPECT_NEAR(Time::Now(), 1, 0.1);
    std::vector<AdFormat> loaded;
    Ads().AddObserver({.OnLoaded = [&](AdFormat format) { loaded.push_back(format); }});
    Advance(3);

    EXPECT_THAT(loaded,
                UnorderedElementsAre(AdFormat::Banner, AdFormat::Rect, AdFormat::AppOpen, AdFormat::Interstitial,
                                     AdFormat::RewardedInterstitial, AdFormat::Rewarded));
    EXPECT_THAT(TakeEventNames(), SizeIs(3)) << "Banners and the rewarded interstitial load unreported";
    // Sizes are in pixels: 320 x 50 points become 640 x 100, and 300 x 250 become 600 x 500.
    EXPECT_EQ(GetBannerAdSize(Ads()), Vector2(640, 100));
    EXPECT_EQ(Ads().GetAdSize(AdFormat::Rect), Vector2(600, 500));
    EXPECT_FALSE(Ads().IsAdLoaded(AdFormat::Collapsible));
}

TEST_P(EachNetworkTest, WithoutFillFullScreenAdsRetryAndBannersWaitForTheRefresh) {
    Sdk().script.loadError = "No fill";
    Start();
    std::map<AdFormat, int> failures;
    Ads().AddObserver({.OnFailedToLoad = [&](AdFormat format, const std::string& message) {
        // A failure with any other message adds 0, so the counts below also prove that the SDK's
        // text is passed on.
        failures[format] += message == "No fill";
    }});
    Advance(10);
    EXPECT_EQ(Await(ShowRewardedAd(Ads(), "test")), AdShowResult::NoAds(AdResult::NotLoaded));
    EXPECT_EQ(failures[AdFormat::Rewarded], 3);
    EXPECT_EQ(failures[AdFormat::Banner], 1);
    const auto loggedFailure = [](const char* file) {
        return Contains(MatchesRegex(fmt::format(R"({}\.cpp:[0-9]+: Load: message=No fill)", file)));
    };
    EXPECT_THAT(Logged(LogLevel::Info), loggedFailure("BaseFullScreenAd"));
    if (!Net().loadsItsOwnBanners) {
        EXPECT_THAT(Logged(LogLevel::Info), loggedFailure("BaseBannerAd"));
    }

    // Loads succeed from here on, so the waits below end only if a further try is still planned
    // for each format.
    Sdk().script.loadError.reset();
    EXPECT_TRUE(Await(WaitForLoad(Ads(), AdFormat::Rewarded)).Success());
    EXPECT_TRUE(Await(WaitForLoad(Ads(), AdFormat::Banner)).Success());
}

TEST_P(EachNetworkTest, AShowAnswersAsItWentAndTheNextAdLoads) {
    const AdShowResult completed = AdShowResult::Completed();
    const AdShowResult canceled = AdShowResult::Canceled();
    const AdShowResult failed{AdResult::Failed, "Broken video"};
    // A reward 0.05 s after the close still counts, one 0.3 s after it does not. The last row
    // follows the late one to show that its reward is not credited to the next ad.
    const struct {
        const char* name;
        // Seconds from the close of the ad: negative means before it, and empty that no reward
        // comes at all.
        std::optional<float> rewardTime;
        std::optional<std::string> showError;
        // Formats without a reward complete even when skipped, unless the show itself fails.
        AdShowResult unrewarded;
        AdShowResult rewarded;
    } scenarios[] = {
        {"watched", -0.1f, {}, completed, completed},
        {"skipped", {}, {}, completed, canceled},
        {"failed", -0.1f, failed.message, failed, failed},
        {"rewarded just after the close", 0.05f, {}, completed, completed},
        {"rewarded too late", 0.3f, {}, completed, canceled},
        {"skipped after a reward that came too late", {}, {}, completed, canceled},
    };
    StartAndLoad();
    std::vector<AdFormat> displayed;
    Ads().AddObserver({.OnDisplayed = [&](AdFormat format) { displayed.push_back(format); }});

    for (const auto& scenario : scenarios) {
        Sdk().script.rewardTime = scenario.rewardTime;
        Sdk().script.showError = scenario.showError;
        for (const AdFormat format : FullScreenFormats) {
            SCOPED_TRACE(fmt::format("{}, {}", EnumName(format), scenario.name));
            const auto show = Ads().ShowFullScreenAd(format, "test");
            // Sound and input are taken as soon as the show is asked for, before anything is
            // awaited.
            EXPECT_TRUE(IsMuted() && IsLocked());
            EXPECT_EQ(Await(show), IsUnrewardedFormat(format) ? scenario.unrewarded : scenario.rewarded);
            EXPECT_FALSE(IsMuted() || IsLocked());
            // The parentheses make a vector of zero or one copies; a failed show must not be
            // announced as displayed.
            EXPECT_EQ(std::exchange(displayed, {}), std::vector(scenario.showError ? 0 : 1, format));
            EXPECT_FALSE(Ads().IsAdLoaded(format));
            // Even a failed show uses its ad up, and the next scenario needs a fresh one.
            EXPECT_TRUE(Await(WaitForLoad(Ads(), format)).Success());
        }
    }
}

TEST_P(EachNetworkTest, EachImpressionIsReportedOnce) {
    PayForImpressions();
    StartAndLoad();
    EXPECT_THAT(reports->payments, IsEmpty()) << "Hidden banners earn nothing";
    SetRectAdVisible(Ads(), true);
    Advance(0.1f);
    Await(ShowAppOpenAd(Ads(), "app_open_menu"));

    // Asserted rather than expected, since the lines below index into the list.
    ASSERT_THAT(reports->payments, SizeIs(2));
    EXPECT_EQ(reports->payments[0].first.adFormat, AdFormat::Rect);
    // AppLovin's payment names no currency, yet USD is reported, and its precision "exact" comes
    // out the same as AdMob's Precise.
    EXPECT_EQ(reports->payments[1].first, (AdRevenue{.mediationNetwork = Net().id,
                                                     .monetizationNetwork = "house",
                                                     .revenue = Net().revenue,
                                                     .revenuePrecision = AdRevenuePrecision::Precise,
                                                     .currencyCode = "USD",
                                                     .adFormat = AdFormat::AppOpen,
                                                     .adFormatString = Net().appOpenFormatName,
                                                     .adUnit = "open",
                                                     .placement = Net().appOpenPlacement}));
}

TEST_P(EachNetworkTest, ABannerIsPlacedInTheSdksPoints) {
    Screen::Current().insetsTopRight = {0, 100};
    Start();
    Ads().SetBannerAdAnchor({0.5f, 0});
    // x is the banner's middle: 361 / 2 - 160 = 20.5 points, which AdMob gets as a whole 20. y is
    // its lower edge counted from below: (1280 - 680 - 100) / 2 = 250 points from the top.
    // AppLovin gets 200, as its y starts below the inset.
    SetBannerAdPosition(Ads(), Vector2(361, 680));
    SetBannerAdVisible(Ads(), true);
    Advance(1);
    EXPECT_THAT(Calls(Sdk()), Contains(Net().bannerPlaced));

    SetBannerAdPosition(Ads(), AdPosition::Top);
    // Repeating the position must not reach the SDK again, hence the single call.
    SetBannerAdPosition(Ads(), AdPosition::Top);
    EXPECT_THAT(Calls(Sdk()), Contains(Net().bannerAtTop).Times(1));
    EXPECT_THAT([] { SetBannerAdPosition(Ads(), static_cast<AdPosition>(6)); }, ThrowsWith("position"));
}

TEST_P(EachNetworkTest, DisposingInTheMiddleOfAShowAndOfLoadsEndsThemAll) {
    StartAndLoad();
    // Once shown, this ad needs a replacement, so a load can be under way while the rewarded ad is
    // still on the screen.
    Await(ShowInterstitialAd(Ads(), "test"));
    const auto show = ShowRewardedAd(Ads(), "test");
    Step(5);
    Ads().Dispose();
    // Whoever awaits the show gets an answer instead of waiting for ever.
    EXPECT_EQ(Await(show).result, AdResult::Failed);
    Advance(1);
    const auto calls = Calls(Sdk());
    // After a second of settling, 70 more must bring neither a retry nor a banner refresh.
    Advance(70);
    EXPECT_EQ(Calls(Sdk()), calls);
    EXPECT_EQ(Tasks::UnfinishedCount(), 0);
}

TEST_P(EachNetworkTest, DisposingBeforeTheSdkHasStartedCreatesNothing) {
    Sdk().script.startDelay = 3;
    Start();
    // Start has returned after about 1 second, so the SDK comes up at 3 with the manager already
    // disposed of.
    Ads().Dispose();
    Advance(5);
    EXPECT_THAT(Calls(Sdk()), Not(Contains(HasSubstr("Load"))));
    EXPECT_FALSE(IsBannerAdLoaded(Ads()));
}

TEST_P(EachNetworkTest, AnAdaptiveBannerTakesTheScreensWidthOrTheConfiguredOne) {
    AdNetworksTest::StartAndLoad(
        NetworkJson(Net().id, R"("_useAdaptiveBannerAd": true, "_customAdaptiveBannerAdWidth": 300)"));
    // The width of 300 is ignored without its own switch, so the full 720 pixels are taken. With
    // the switch below, 300 points give 600 pixels.
    EXPECT_EQ(GetBannerAdSize(Ads()), Vector2(720, 120));

    Restart();
    AdNetworksTest::StartAndLoad(
        NetworkJson(Net().id, R"("_useAdaptiveBannerAd": true, "_customAdaptiveBannerAdWidth": 300,
                                                            "_useCustomAdaptiveBannerAdWidth": true)"));
    EXPECT_EQ(GetBannerAdSize(Ads()), Vector2(600, 120));
}

TEST_F(AdNetworksTest, AdMobRequestsACollapsibleBannerAndTakesABlankIdForNone) {
    StartAndLoad(R"({"$type": "ScriptableAdMobAdsManagerConfig", "_collapsibleAdId": "fold", "_bannerAdId": "banner",
                     "_rewardedAdId": "  "})");
    // The plain banner loads with an empty request, the collapsible one with its edge and an id of
    // 36 characters. Its 360 points are the full 720 pixels of the screen.
    EXPECT_THAT(
        Calls(AdMobSdk::Current()),
        AllOf(Contains("LoadAd banner {}"), Contains("BannerView fold 360x60 Bottom"),
              Contains(MatchesRegex(R"(LoadAd fold .*"collapsible": "bottom", "collapsible_request_id": ".{36}".)"))));
    // An id of spaces counts as none, so the answer is "not configured" rather than "not loaded".
    EXPECT_EQ(Await(ShowRewardedAd(Ads(), "test")), AdShowResult::NoAds(AdResult::NotConfigured));
}

TEST_F(AdNetworksTest, AdMobReplacesAnExpiredAdAndAwaitsItsInspector) {
    StartAndLoad(NetworkJson(AdNetwork::AdMob));
    AdMobSdk::Current().adsExpired = true;
    EXPECT_EQ(Await(ShowRewardedAd(Ads(), "test")), (AdShowResult{AdResult::Failed, "Failed to show"}));
    // One load comes from the start and one replaces the expired ad.
    EXPECT_THAT(Calls(AdMobSdk::Current()), Contains("RewardedAd.Load reward {}").Times(2));

    const auto inspector = Ads().OpenInspector();
    EXPECT_FALSE(inspector.IsCompleted());
    Await(inspector);
}

TEST_F(AdNetworksTest, AdMobReportsAnUnknownPrecisionAsNoneAndDropsANonsensicalOne) {
    StartAndLoad(NetworkJson(AdNetwork::AdMob));
    AdMobSdk::Current().payment = {1, PrecisionType::Unknown, "EUR"};
    Await(ShowAppOpenAd(Ads(), "test"));
    // No such precision is known. The payment is dropped and an exception logged, but the show
    // must still complete for its caller.
    AdMobSdk::Current().payment->Precision = static_cast<PrecisionType>(9);
    EXPECT_EQ(Await(ShowInterstitialAd(Ads(), "test")), AdShowResult::Completed());

    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("precision")));
    ASSERT_THAT(reports->payments, SizeIs(1));
    EXPECT_EQ(reports->payments[0].first.revenuePrecision, std::nullopt);
    EXPECT_EQ(reports->payments[0].first.monetizationNetwork, "");
}

TEST_F(AdNetworksTest, AppLovinDropsUnknownRevenueAndDescribesTheRest) {
    StartAndLoad(NetworkJson(AdNetwork::AppLovin));
    // Only the last of these is reported: the first two have no usable precision and the third is
    // negative.
    const AppLovinSdk::Payment payments[] = {{0.1, "undefined", "house"},
                                             {0.1, "", "house"},
                                             {-1, "exact", "house"},
                                             {0.0125, "publisher_defined", "house"}};
    for (const auto& payment : payments) {
        AppLovinSdk::Current().payment = payment;
        Await(ShowRewardedAd(Ads(), "reward_hint"));
        // Gives the next rewarded ad time to load before the following round shows it.
        Advance(1);
    }
    ASSERT_THAT(reports->payments, SizeIs(1));
    EXPECT_EQ(reports->payments[0].first.revenuePrecision, AdRevenuePrecision::PublisherProvided);
    const AnalyticsParameters expected{
        {"ad_platform", "appLovin"},  {"ad_source", "house"}, {"ad_unit_name", "reward"}, {"ad_format", "Rewarded"},
        {"placement", "reward_hint"}, {"value", 0.0125},      {"currency", "USD"}};
    // Compared entry by entry, so the reported event may carry further parameters.
    for (const auto& [name, value] : expected.Entries()) {
        EXPECT_THAT(reports->payments[0].second.Find(name), Pointee(value)) << name;
    }

    Await(ShowInterstitialAd(Ads(), ""));
    // An empty placement reaches the SDK as no placement at all.
    EXPECT_THAT(Calls(AppLovinSdk::Current()), Contains("Interstitial.Show inter (no placement)"));
}

TEST_F(AdNetworksTest, AppLovinSizesATabletsBannerAndLearnsWhereAViewIs) {
    AppLovinSdk::Current().isTablet = true;
    StartAndLoad(NetworkJson(AdNetwork::AppLovin));
    // A tablet's banner has 728 x 90 points, in pixels 1456 x 180. The rect below is 600 of the
    // 720 pixels wide, so when centred its left edge lies at 60.
    EXPECT_EQ(GetBannerAdSize(Ads()), Vector2(1456, 180));
    EXPECT_THAT(GetRectAdPosition(Ads()), IsNear(Vector2(60, 0)));
    EXPECT_THAT(Calls(AppLovinSdk::Current()),
                IsSupersetOf({"Banner.SetExtraParameter banner adaptive_banner false", "Banner.SetWidth banner 320"}));
}

TEST_F(AdNetworksTest, AppLovinsConsentAndAdsShareOneStartOfTheSdk) {
    AppLovinSdk::Current().script.startDelay = 2;
    AppLovinSdk::Current().script.startSucceeds = false;
    StartAds(Config(NetworkJson(AdNetwork::AppLovin)),
             {Config(R"({"$type": "ScriptableAppLovinConsentManagerConfig"})")});
    // With a consent manager the start lasts the SDK's full 2 seconds, and it still ends normally
    // when the SDK reports failure.
    EXPECT_NEAR(Time::Now(), 2, 0.1);
    EXPECT_THAT(Calls(AppLovinSdk::Current()), Contains("InitializeSdk").Times(1));

    EXPECT_FALSE(Service<IConsentManager>().IsGdprConsent());
    // The answer changes without a restart, so consent is read from the SDK when asked for and not
    // kept from the start.
    AppLovinSdk::Current().hasUserConsent = true;
    EXPECT_TRUE(Service<IConsentManager>().IsGdprConsent());
}

TEST_F(AdNetworksTest, APreBidIsHandedToTheUnitOnTheFirstLoadOnly) {
    struct Refusing : Internal::IAmazonAdLoader {
        Task<Bid> Load() override { return FromResult(Bid{.success = false}); }
    };
    const auto loader =
        std::make_shared<Internal::AppLovinRewardedAmazonAdLoader>("reward", std::make_shared<Refusing>());
    // The first load asks for the bid, passes its error to the unit and answers with the bid's
    // refusal. The second answers with success and adds no further call to the journal.
    EXPECT_FALSE(Await(loader->Load()).success);
    EXPECT_TRUE(Await(loader->Load()).success);
    EXPECT_THAT(Calls(AppLovinSdk::Current()), ElementsAre("Rewarded.SetLocalExtraParameter reward amazon_ad_error"));
}

TEST_F(AdNetworksTest, AMixServesEachFormatFromItsNetworkAndCountsRevenueOnce) {
    WriteResource("AdMob.json", NetworkJson(AdNetwork::AdMob));
    // Two files with equal content give the mix two AppLovin entries on the same SDK; one show
    // must still bring one payment.
    WriteResource("First.json", NetworkJson(AdNetwork::AppLovin));
    WriteResource("Second.json", NetworkJson(AdNetwork::AppLovin));
    PayForImpressions();
    StartAndLoad(R"({"$type": "ScriptableMultiAdsManagerConfig", "_bannerAdConfig": "AdMob.json",
                     "_appOpenAdConfig": "AdMob.json", "_interstitialAdConfig": "First.json",
                     "_rewardedAdConfig": "Second.json"})");
    for (const AdFormat format : {AdFormat::AppOpen, AdFormat::Interstitial, AdFormat::Rewarded}) {
        EXPECT_EQ(Await(Ads().ShowFullScreenAd(format, "test")), AdShowResult::Completed());
    }
    // The networks' files have a unit for this format, but the mix names no configuration for it.
    EXPECT_EQ(Await(ShowRewardedInterstitialAd(Ads(), "test")), AdShowResult::NoAds(AdResult::NotConfigured));

    const auto from = [](AdNetwork network) { return Key(Field(&AdRevenue::mediationNetwork, network)); };
    EXPECT_THAT(reports->payments,
                ElementsAre(from(AdNetwork::AdMob), from(AdNetwork::AppLovin), from(AdNetwork::AppLovin)));
    // Banner and app open name the same file, and AdMob must be initialized once for both.
    EXPECT_THAT(Calls(AdMobSdk::Current()), Contains("Initialize").Times(1));
}

TEST_F(AdNetworksTest, ABuilderNamesTheServiceThatItLacks) {
    EXPECT_THAT([] { AdMobAdsManager::Builder().Build(); }, ThrowsWith("Missing analytics manager"));
    AppLovinAdsManager::Builder builder;
    // Assigns just the shared base part from the defaults, so that the network's own initializer
    // is what the builder still lacks.
    static_cast<Internal::AdsServices&>(builder) = builder.WithDefaults();
    EXPECT_THAT([&] { builder.Build(); }, ThrowsWith("Missing AppLovin initializer"));
}

}  // namespace
