/*
 * Tests how the ads manager and the ad classes behind it cope when loads fail, a show throws, or a
 * network starts late, refuses or breaks. A flaky ad and a flaky network sit beneath the real
 * auto-load, full-screen ad and manager classes. A test sets `failures` and settles `start`, then
 * compares the recorded attempts and answers with what the real classes should have made of them.
 * Times are engine time, so a retry a minute away is reached by advancing or awaiting. The last
 * two tests go through service configurations instead: one for the answers given without ads, one
 * for start-ups that must fail.
 */
#include "Runtime/Manager/Ads/AdsManagerConfig.h"
#include "Runtime/Manager/Ads/Common/Internal/AutoLoadAd.h"
#include "Runtime/Manager/Ads/Common/Internal/BaseAdsManager.h"
#include "Runtime/Manager/Ads/Common/Internal/BaseFullScreenAd.h"
#include "Runtime/Manager/Ads/Multi/MultiAdsBridge.h"
#include "Runtime/Manager/Ads/Null/NullAdsManager.h"
#include "Tests/Runtime/Manager/Ads/AdsTest.h"

using namespace Engine;
using namespace Zorvane;
using namespace Zorvane::AdsManagerExtensions;
using namespace Zorvane::Internal;
using namespace testing;

namespace {

/// Fails its first loads at once, and throws from every show.
struct FlakyAd : IFullScreenAdBridge {
    void Initialize(std::function<void()>) override {}
    bool IsLoaded() const override { return isLoaded; }
    Task<Result<>> Load() override {
        // Rounding lets a test list exact seconds even if a timer fires slightly late.
        attempts.push_back(Math::RoundToInt(Time::Now()));
        // The counter is compared before it drops. With `failures` at 3, the loads see 3, 2 and 1
        // and fail, then 0 and succeed; it goes on below zero, so later loads succeed too.
        isLoaded = failures-- <= 0;
        co_return isLoaded ? Result<>::Ok() : Result<>::Fail("No fill");
    }
    Task<AdShowResult> Show(std::string) override {
        // The second before the throw gives a test time to see the sound muted and the screen
        // locked.
        co_await Time::Delay(1);
        throw std::runtime_error("The player crashed");
    }
    void Dispose() override {}

    int failures = 0;
    bool isLoaded = false;
    std::vector<int> attempts;  ///< Their times, in whole seconds.
};

// Puts the flaky bridge under two real layers: a load passes from the auto-loader through
// `BaseFullScreenAd` to the bridge. `maxRetries` does not count the first attempt, so 2 allows
// three attempts.
std::shared_ptr<IFullScreenAd> AutoLoading(std::shared_ptr<FlakyAd> ad, int maxRetries) {
    return AdExtensions::AutoLoad(std::make_shared<BaseFullScreenAd>(CreateAdsLog(), ad), maxRetries);
}

/// Serves one flaky ad, and starts when the test says so.
struct FlakyNetwork : IAdsBridge {
    // The manager gets a task that stays open until the test settles `start`. A test that settles
    // it beforehand gets a network that starts at once.
    Task<bool> Initialize(std::weak_ptr<IAdListener>, bool) override {
        ++starts;
        return start.GetTask();
    }
    Task<> OpenInspector() override { return {}; }
    std::shared_ptr<IBannerAd> CreateBannerAd() override { return nullptr; }
    std::shared_ptr<IBannerAd> CreateCollapsibleAd() override { return nullptr; }
    std::shared_ptr<IBannerAd> CreateRectAd() override { return nullptr; }
    std::shared_ptr<IFullScreenAd> CreateAppOpenAd() override { return nullptr; }
    std::shared_ptr<IFullScreenAd> CreateInterstitialAd() override { return nullptr; }
    std::shared_ptr<IFullScreenAd> CreateRewardedInterstitialAd() override { return nullptr; }
    // A new wrapper around the same `ad`, so its attempts and failures can be read and set from
    // the fixture whichever wrapper is in use.
    std::shared_ptr<IFullScreenAd> CreateRewardedAd() override { return AutoLoading(ad, EndlessRetries); }

    std::shared_ptr<FlakyAd> ad = std::make_shared<FlakyAd>();
    TaskSource<bool> start;
    int starts = 0;
};

class AdsManagerTest : public AdsTest {
protected:
    /// An ads service over `network`, with the real sound, lock and analytics.
    std::shared_ptr<IAdsManager> Build() {
        // Starts the shell with a null ads service, because the services resolved below must
        // already be running. The manager under test is a second one, not registered by this
        // method.
        StartAds(Config(R"({"$type": "ScriptableNullAdsManagerConfig"})"));
        Services running;
        // Taking the shell's own instances is what lets `IsMuted()`, `IsLocked()` and `reports`
        // show the effects of the manager built here.
        for (const Type* type : AdsServices::Types()) {
            running.push_back(ServiceLocator::Instance().Resolve(*type));
        }
        AdsServices services;
        services.Take(running);
        return std::make_shared<BaseAdsManager>(
            std::make_shared<MultiAdsBridge>(MultiAdsBridge::Routes{{AdFormat::Rewarded, network}}), services);
    }

    std::shared_ptr<FlakyNetwork> network = std::make_shared<FlakyNetwork>();
    // Bound to an object that `network` owns, so it must stay declared after `network`.
    FlakyAd& flaky = *network->ad;
};

// The wait doubles from 2 seconds and stops growing at 64: 2, 4, 8, 16, 32, 64, 64. Added up, they
// give the attempts at 2, 6, 14, 30, 62, 126 and 190. Seven failures make the eighth attempt the
// successful one.
TEST_F(AdsManagerTest, LoadingBacksOffToAMinuteAndRecovers) {
    flaky.failures = 7;
    const auto ad = AutoLoading(network->ad, EndlessRetries);
    ad->Initialize();
    Advance(3);
    // At second 3 the ad is between its attempts at 2 and 6, so a show is answered as not loaded
    // instead of waiting.
    EXPECT_EQ(Await(ad->Show("test")), AdShowResult::NoAds(AdResult::NotLoaded));
    // Joins the load already under way and does not start another, or the list below would hold an
    // extra attempt. Success is some 187 seconds off, hence the 200.
    EXPECT_TRUE(Await(ad->Load(), 200));
    EXPECT_THAT(flaky.attempts, ElementsAre(0, 2, 6, 14, 30, 62, 126, 190));
}

TEST_F(AdsManagerTest, ALoadThatRunsOutOfRetriesAnswersFalseToAllWhoWait) {
    flaky.failures = 3;
    const auto ad = AutoLoading(network->ad, 2);
    ad->Initialize();
    // Two callers wait on the load begun by `Initialize`. One first attempt and two retries use up
    // the three failures, and both callers get the same false.
    const auto joined = ad->Load();
    EXPECT_FALSE(Await(ad->Load()));
    EXPECT_FALSE(joined.Result());
    EXPECT_THAT(flaky.attempts, ElementsAre(0, 2, 6));
    // The failure counter has reached 0 by now, so the first attempt of this new load succeeds.
    EXPECT_TRUE(Await(ad->Load())) << "The next load starts afresh";
}

TEST_F(AdsManagerTest, DisposingEndsTheRetriesAndFreesTheAd) {
    flaky.failures = 100;
    auto ad = AutoLoading(network->ad, EndlessRetries);
    ad->Initialize();
    Advance(3);
    ad->Dispose();
    // The temporary from `exchange` dies with this statement, so the test keeps no strong
    // reference. Whatever still held the ad, such as a pending retry, would keep `life` from
    // expiring.
    const std::weak_ptr life = std::exchange(ad, nullptr);
    // Passes second 6, when the third attempt would have been due.
    Advance(10);
    EXPECT_THAT(flaky.attempts, ElementsAre(0, 2));
    EXPECT_TRUE(life.expired());
}

TEST_F(AdsManagerTest, AShowThatThrowsRestoresSoundLockAndTrackerAndLoadsAgain) {
    const auto ads = Build();
    network->start.TrySetResult(true);
    Await(ads->Initialize(1, {}));
    // Drops the events of the start, so that the check for `track_ad` below sees those of the show
    // alone.
    TakeEventNames();

    const auto show = ShowRewardedAd(*ads, "test");
    EXPECT_TRUE(IsMuted() && IsLocked());
    EXPECT_THAT([&] { Await(show); }, ThrowsWith("The player crashed"));
    EXPECT_FALSE(IsMuted() || IsLocked());
    // One attempt from the start and one after the failed show.
    EXPECT_THAT(flaky.attempts, SizeIs(2));
    EXPECT_THAT(TakeEventNames(), Not(Contains("track_ad")));
    Service<IAnalyticsManager>().LogEvent("later", {});
    EXPECT_THAT(reports->events.back().second.Entries(), IsEmpty()) << "Events are no longer marked with the ad";
}

// The time-out of 1 second ends the wait with the answer false, but the network's start goes on in
// the background. A second `Initialize` finds nothing to wait for and does not start the network
// again.
TEST_F(AdsManagerTest, ASlowNetworkHoldsTheStartForTheTimeOutOnlyAndLoadsLater) {
    const auto ads = Build();
    std::vector<bool> answers;
    Await(ads->Initialize(1, [&](bool isReady) { answers.push_back(isReady); }));
    EXPECT_NEAR(Time::Now(), 1, 0.1);
    EXPECT_TRUE(ads->Initialize(5, {}).IsCompleted());
    EXPECT_FALSE(ads->IsAdLoaded(AdFormat::Rewarded));

    network->start.TrySetResult(true);
    // The flaky ad loads without delay, so it is ready as soon as the late start succeeds. The
    // callback is not called a second time with true.
    EXPECT_TRUE(ads->IsAdLoaded(AdFormat::Rewarded));
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(network->starts, 1);
}

TEST_F(AdsManagerTest, AStartThatThrowsIsLoggedAndTheAdsStillLoad) {
    const auto ads = Build();
    std::vector<bool> answers;
    const auto start = ads->Initialize(1, [&](bool isReady) { answers.push_back(isReady); });
    network->start.TrySetException(std::make_exception_ptr(std::runtime_error("Bad app id")));
    Await(start);
    Advance(2);
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("Bad app id")));
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_TRUE(ads->IsAdLoaded(AdFormat::Rewarded));
}

// The waits for `AppOpen` and `Rewarded` begin before the manager is initialized. The failed first
// load ends the rewarded wait but leaves the other one running.
TEST_F(AdsManagerTest, AWaitForALoadEndsWithItsFormatsNextEventOrTheTimeOut) {
    auto ads = Build();
    flaky.failures = 1;
    const auto otherFormat = WaitForLoad(*ads, AdFormat::AppOpen, 6);
    const auto first = WaitForLoad(*ads, AdFormat::Rewarded);
    network->start.TrySetResult(true);
    ads->Initialize(1, {});
    EXPECT_EQ(Await(first).Error(), "No fill");
    // This wait begins after the failure and ends with the retry's success. The next one finds the
    // ad loaded, so its result is there at once.
    EXPECT_TRUE(Await(WaitForLoad(*ads, AdFormat::Rewarded)).Success());
    EXPECT_TRUE(WaitForLoad(*ads, AdFormat::Rewarded).Result().Success());

    // The remaining wait must not depend on the manager being alive: it still ends at second 6,
    // counted from its own start.
    ads = nullptr;
    EXPECT_EQ(Await(otherFormat).Error(), "Time out");
    EXPECT_NEAR(Time::Now(), 6, 0.1);
}

// `network` serves two formats but is started once. The refusal of the second network makes the
// whole answer false, and the third is left unstarted.
TEST_F(AdsManagerTest, SeveralNetworksStartOnceEachAndNoneAfterOneThatRefuses) {
    const auto refusing = std::make_shared<FlakyNetwork>();
    const auto last = std::make_shared<FlakyNetwork>();
    network->start.TrySetResult(true);
    refusing->start.TrySetResult(false);
    const auto multi = std::make_shared<MultiAdsBridge>(MultiAdsBridge::Routes{{AdFormat::Banner, network},
                                                                               {AdFormat::Rect, network},
                                                                               {AdFormat::AppOpen, refusing},
                                                                               {AdFormat::Rewarded, last}});
    EXPECT_FALSE(Await(multi->Initialize({}, true)));
    EXPECT_THAT((std::vector{network->starts, refusing->starts, last->starts}), ElementsAre(1, 1, 0));
}

TEST_F(AdsManagerTest, WithoutAdsAShowGivesTheConfiguredAnswerAfterASecond) {
    EXPECT_EQ(Await(ShowRewardedAd(*NullAdsManager::Builder().Build(), "test")),
              AdShowResult::NoAds(AdResult::NotConfigured));
    EXPECT_NEAR(Time::Now(), 1, 0.1);

    StartAds(Config(R"({"$type": "ScriptablePlatformAdsManagerConfig",
                        "_defaultConfig": {"$type": "ScriptableNullAdsManagerConfig"},
                        "_androidConfig": {"$type": "ScriptableNullAdsManagerConfig", "_result": "Completed", "_message": ""}})"));
    // Expects the answer set for Android, so the platform's own entry must win over the default
    // one.
    EXPECT_EQ(Await(ShowRewardedAd(Ads(), "test")), AdShowResult::Completed());
}

TEST_F(AdsManagerTest, AConfigurationThatCannotWorkStopsTheStartUp) {
    // Pairs a configuration with a part of the message its start must throw. In the second case
    // the missing package belongs to the inner configuration, so the wrapper has to pass that
    // error on.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"$type": "ScriptableIronSourceAdsManagerConfig"})", "Missing packages: com.zorvane.ironsource"},
        {R"({"$type": "ScriptableExtendAdsManagerConfig", "_config": {"$type": "ScriptableCrazyGamesAdsManagerConfig"}})",
         "Missing packages: com.zorvane.crazygames"},
        {R"({"$type": "ScriptableExtendAdsManagerConfig"})", "_config"},
        {R"({"$type": "ScriptablePlatformAdsManagerConfig"})", "this platform"},
        {R"({"$type": "ScriptableMultiAdsManagerConfig", "_rectAdConfig": {"$type": "ScriptableNullAdsManagerConfig"}})",
         "no ad network's configuration"},
    };
    for (const auto& [json, message] : cases) {
        // The case before left a start-up that threw, so the next one needs a fresh run.
        Restart();
        EXPECT_THAT([&] { StartAds(Config(json)); }, ThrowsWith(message));
        TakeExceptions();
    }
}

}  // namespace
