#include "Engine/Core/Time.h"
#include "Runtime/Manager/Analytics/AnalyticsManagerExtensions.h"
#include "Runtime/Manager/Analytics/FirebaseAnalyticsManager.h"
#include "Runtime/Manager/Analytics/Trackers/PlayTrackerExtensions.h"
#include "Runtime/Manager/Dialog/IDialog.h"
#include "Runtime/Manager/Level/ILevel.h"
#include "Tests/Runtime/Manager/Analytics/FirebaseTest.h"

using namespace Engine;
using namespace Zorvane;
using namespace Zorvane::AnalyticsManagerExtensions;
using namespace testing;

namespace {

// The index 4 is zero-based, which is why events carry 'level':4 beside 'level_plus_1':5. A test
// sets completed by hand to turn the next attempt into a replay.
struct FifthLevel : ILevel {
    int Index() const override { return 4; }
    std::string Mode() const override { return "story"; }
    bool IsUnlocked() const override { return true; }
    int Stars() const override { return 0; }
    int Scores() const override { return 0; }
    bool IsCompleted() const override { return completed; }
    std::shared_ptr<ILevelConfig> Config() const override { return nullptr; }
    void Complete(int, int) override { completed = true; }

    bool completed = false;
};

const std::string InLevel = "'mode':'story','level':4,'level_plus_1':5,'level_string':'4','level_plus_1_string':'5'";

const AdRevenue Impression{.mediationNetwork = AdNetwork::AdMob,
                           .monetizationNetwork = "house",
                           .revenue = 0.25,
                           .currencyCode = "USD",
                           .adFormatString = "BANNER",
                           .adUnit = "unit",
                           .placement = "menu"};

class AnalyticsManagerTest : public FirebaseTest {
protected:
    void StartAsInTheGame() { Start({GameConfig("Analytics")}); }

    std::shared_ptr<FifthLevel> level = std::make_shared<FifthLevel>();
};

TEST_F(AnalyticsManagerTest, CallsWaitForALateBackendWithTheContextOfTheirMoment) {
    // The check takes 3 seconds but the start-up ends after about 1, so the first calls are made
    // while the backend is still out. Advance(2.1f) reaches 3.1 and lets it answer.
    Sdk().check.delay = 3;
    StartAsInTheGame();
    EXPECT_NEAR(Time::Now(), 1, 0.1);

    Analytics().PushScreen("menu");
    TrackClick(Analytics(), "next");
    Analytics().PopScreen();
    SetUserMaxLevel(Analytics(), "story", 3);
    EXPECT_TRUE(Analytics().Initialize(5).IsCompleted());
    EXPECT_THAT(TakeSent(), IsEmpty());

    Advance(2.1f);
    SetUserMaxLevel(Analytics(), std::nullopt, 4);
    // The click carries 'menu' although that screen was popped before anything was sent: the
    // context is taken when the call is made. The second screen_view has no name because the pop
    // left no screen below.
    EXPECT_THAT(TakeSent(), ElementsAre(Event("screen_view", "'screen_name':'menu'"),
                                        Event("track_click", "'button':'next','screen':'menu'"), Event("screen_view"),
                                        Property("max_level_story", "3"), Property("max_level", "4")));
}

TEST_F(AnalyticsManagerTest, ABackendThatRefusesOrThrowsGetsNothingAndCallersCarryOn) {
    for (const bool throws : {false, true}) {
        Restart();
        Sdk().check.delay = 2;
        // Both branches are cast to void because the operands of ?: must agree in type, and the
        // two assignments yield different ones.
        throws ? void(Sdk().check.error = "broken") : void(Sdk().status = Platform::DependencyStatus::Unavailable);
        StartAsInTheGame();
        Analytics().PushScreen("early");
        Advance(2);
        TrackClick(Analytics(), "late");
        EXPECT_TRUE(Analytics().PopScreen());
        EXPECT_FALSE(Analytics().PopScreen());
        EXPECT_THAT(TakeSent(), IsEmpty());
    }
}

TEST_F(AnalyticsManagerTest, TheWaitForConsentHasNoTimeOut) {
    struct SlowConsent : IConsentManager {
        bool IsGdprConsent() const override { return true; }
        Task<> Initialize() override { return Time::Delay(5); }
    };
    FirebaseAnalyticsManager::Builder builder;
    EXPECT_THAT([&] { builder.Build(); }, ThrowsWith("Missing FirebaseInitializer"));
    builder.firebaseInitializer = std::make_shared<Internal::FirebaseInitializer>();
    builder.consentManager = std::make_shared<SlowConsent>();
    const auto manager = builder.Build();

    // The 1 given here does not cut the wait for consent short: at 4.9 seconds the task is still
    // open, and the count of 0 shows that the backend's check has not begun. The click made
    // meanwhile is kept and sent afterwards.
    const Task<> start = manager->Initialize(1);
    TrackClick(*manager, "early");
    Advance(4.9f);
    EXPECT_FALSE(start.IsCompleted());
    EXPECT_EQ(Sdk().check.count, 0);

    Await(start);
    EXPECT_THAT(TakeSent(), ElementsAre(Event("track_click", "'button':'early'")));
}

TEST_F(AnalyticsManagerTest, ValuesKeepTheirKindsAndTheCallersOwnBeatTheContext) {
    StartAsInTheGame();
    Analytics().PushScreen("menu");
    const auto outer = Analytics().CreateStoreTracker("shop");
    const auto inner = Analytics().CreateStoreTracker("offer");
    TakeSent();

    // The caller's 'screen' replaces 'menu' from the context instead of standing beside it. A bool
    // is sent as 1, and 1 << 40 arrives as 1099511627776, so it is not cut to 32 bits. Of the two
    // open store trackers the inner one supplies the placement.
    Analytics().LogEvent("all", {{"screen", "mine"}, {"flag", true}, {"big", std::int64_t{1} << 40}, {"part", 1.5f}});
    inner->Dispose();
    // A second Dispose has no effect. If it removed one more entry from the context, the event
    // below would lose 'shop'.
    inner->Dispose();
    TrackStore(Analytics(), "coin", -50, 120);
    Analytics().DisableAnalytics();
    TrackClick(Analytics(), "unheard");

    EXPECT_THAT(
        TakeSent(),
        ElementsAre(Event("all", "'screen':'mine','flag':1,'big':1099511627776,'part':1.5,'store_placement':'offer'"),
                    Event("track_store",
                          "'store_result':'add_balance','store_item_id':'coin','store_item_amount':-50,"
                          "'store_item_balance':120,'store_placement':'shop','screen':'menu'")));
}

TEST_F(AnalyticsManagerTest, ASceneIsTheScreenUntilItsObjectIsDestroyed) {
    StartAsInTheGame();
    Analytics().PushScreen("below");
    SceneObject& scene = SceneObject::Create("Scene");
    TrackScene(Analytics(), scene.AddComponent<Component>(), "level_scene");
    EXPECT_EQ(TakeSent().back(), Event("screen_view", "'screen_name':'level_scene'"));

    scene.Destroy();
    // A frame runs before the reading, so that the end of the object can be noticed and the screen
    // below reported again.
    Step();
    EXPECT_THAT(TakeSent(), ElementsAre(Event("screen_view", "'screen_name':'below'")));
}

TEST_F(AnalyticsManagerTest, ATrackedDialogIsTheScreenForItsNextShowingOnly) {
    struct Window : ObserverManager<DialogObserver, IDialog<>> {
        bool IsActive() const override { return false; }
        const TransitionFactory& ShowTransitionFactory() const override { return none; }
        const TransitionFactory& HideTransitionFactory() const override { return none; }
        void SetShowTransitionFactory(TransitionFactory) override {}
        void SetHideTransitionFactory(TransitionFactory) override {}
        Task<> Show() override { co_return Notify(&DialogObserver::OnWillShow); }
        Task<> Hide() override { co_return Notify(&DialogObserver::OnDidHide); }

        TransitionFactory none;
    } dialog;
    StartAsInTheGame();
    TrackDialog(Analytics(), dialog, "settings_dialog");
    EXPECT_THAT(TakeSent(), IsEmpty());

    // Two showings yield one pair of events: the first Show pushes the name, the first Hide pops
    // it and ends the tracking, and the second round sends nothing.
    for (int showing = 0; showing < 2; ++showing) {
        dialog.Show();
        dialog.Hide();
    }
    EXPECT_THAT(TakeSent(), ElementsAre(Event("screen_view", "'screen_name':'settings_dialog'"), Event("screen_view")));
}

TEST_F(AnalyticsManagerTest, AnEventObjectSendsItsMarkedMembersAndTheLaterOfTwoWins) {
    struct Purchase : IAnalyticsEvent {
        std::string Name() const override { return "purchase"; }
        // An entry holds the member's name, its value and, if given, the name to send it under.
        // "Discounted" is therefore a second 'price': its 2 replaces the 1, while the parameter
        // keeps its place before 'id'.
        std::vector<AnalyticsParameterAttribute> MarkedMembers() const override {
            return {{"price", 1}, {"Item", "hat", "id"}, {"Discounted", 2, "price"}};
        }
    };
    StartAsInTheGame();
    LogEvent(Analytics(), Purchase());
    EXPECT_THAT(TakeSent(), ElementsAre(Event("purchase", "'price':2,'id':'hat'")));
}

TEST_F(AnalyticsManagerTest, AnAttemptReportsEachStepTwiceAndThenItsConversions) {
    StartAsInTheGame();
    const auto tracker = Analytics().CreatePlayTracker(level);
    tracker->Start();
    tracker->ProcessUpdate(12.5f);
    PlayTrackerExtensions::Die(*tracker, Vector2(2.5f, -3.5f));
    tracker->Revive("ad");
    // A second tracker for the same level, disposed without a start, must send nothing and must
    // leave the running attempt's level in the context, which the events of Complete still carry.
    Analytics().CreatePlayTracker(level)->Dispose();
    PlayTrackerExtensions::Complete(*tracker);
    tracker->Dispose();
    LogEvent(Analytics(), "after");

    // The texts are whole numbers: 2.5 gives '2', -3.5 gives '-4' and, below, 12.5 gives '12'.
    // Cutting off the fraction would give '-3', and rounding halves away from zero would give '3'
    // and '13'.
    const std::string died =
        "'position_x':2.5,'position_y':-3.5,'position_x_string':'2','position_y_string':'-4'," + InLevel;
    // Die, Revive and Complete left .D, .R and .C in the trail, which is sent with the end of the
    // attempt and not with the steps before it.
    const std::string won = "'duration':12.5,'duration_string':'12','step_0':'.D.R.C'," + InLevel;
    EXPECT_EQ(TakeSent(), (Lines{Event("track_play", "'result':'start'," + InLevel), Event("track_play_start", InLevel),
                                 Event("track_play", "'result':'die'," + died), Event("track_play_die", died),
                                 Event("track_play", "'result':'revive','reason':'ad'," + InLevel),
                                 Event("track_play_revive", "'reason':'ad'," + InLevel),
                                 Event("track_play", "'result':'complete'," + won), Event("track_play_complete", won),
                                 Event("conv_play_complete_first_story_4", InLevel),
                                 Event("conv_play_complete_first_story_5_plus_1", InLevel),
                                 Event("conv_play_complete_first_story", InLevel), Event("after")}));

    // The tracker is used again after its Dispose, and Start puts the level back into the context.
    // The conversion now says 'replay' where it said 'first'.
    level->completed = true;
    tracker->Start();
    tracker->Fail("time");
    EXPECT_EQ(TakeSent().back(), Event("conv_play_fail_replay_story", InLevel));
}

TEST_F(AnalyticsManagerTest, ALongTrailIsCutIntoAtMostEightPieces) {
    StartAsInTheGame();
    const auto quitAfter = [&](std::size_t length) {
        const auto tracker = Analytics().CreatePlayTracker(level);
        // Two characters are left for the ".Q" that Quit appends, so the trail is exactly length
        // long.
        tracker->AddStep(std::string(length - 2, 'a'));
        PlayTrackerExtensions::Quit(*tracker);
        return TakeSent().back();
    };
    // Pieces hold 100 characters. A trail of 250 splits into 100, 100 and 50, the last being 48
    // letters and ".Q". One of 1000 ends after eight pieces, which loses the final 200 characters
    // and the ".Q" with them.
    const std::string full(100, 'a');
    EXPECT_THAT(quitAfter(100), EndsWith("'step_0':'" + full.substr(2) + ".Q'}}"));
    EXPECT_THAT(quitAfter(250), EndsWith("'step_1':'" + full + "','step_2':'" + full.substr(52) + ".Q'}}"));
    EXPECT_THAT(quitAfter(1000), EndsWith("'step_7':'" + full + "'}}"));
}

// Ends without a Start or Begin are still reported, but no conversion follows. The count is 5
// because Fail and Complete send two lines each and the ad's End sends one.
TEST_F(AnalyticsManagerTest, AnEndWithoutACurrentLevelOrAdSkipsTheConversions) {
    StartAsInTheGame();
    PlayTrackerExtensions::Fail(*Analytics().CreatePlayTracker(level));
    PlayTrackerExtensions::Complete(*Analytics().CreatePlayTracker(level));
    Analytics().CreateFullScreenAdTracker(AdFormat::Rewarded, "hint")->End(AdResult::Completed, {});
    EXPECT_THAT(TakeSent(), AllOf(SizeIs(5), Each(StartsWith("{'event':'track_"))));
}

TEST_F(AnalyticsManagerTest, AnAdMarksEventsFromItsBeginningUntilItIsDisposed) {
    StartAsInTheGame();
    TrackAdLoaded(Analytics(), AdFormat::RewardedInterstitial);
    const auto rewarded = Analytics().CreateFullScreenAdTracker(AdFormat::Rewarded, "hint");
    rewarded->Begin();
    // An empty message is sent as '', while std::nullopt leaves 'ad_message' out. A missing
    // placement is left out in the same way.
    rewarded->End(AdResult::Completed, "");
    rewarded->Dispose();
    TrackAdDisplay(Analytics(), AdFormat::Interstitial);
    const auto opening = Analytics().CreateFullScreenAdTracker(AdFormat::AppOpen, std::nullopt);
    opening->Begin();
    opening->End(AdResult::Canceled, std::nullopt);

    const std::string inAd = "'ad_format':'rewarded','ad_placement':'hint'";
    EXPECT_EQ(TakeSent(),
              (Lines{Event("conv_rewarded_interstitial_loaded"), Event("conv_rewarded_logic", inAd),
                     Event("conv_rewarded_completed", inAd),
                     Event("track_ad", "'ad_result':'completed','ad_message':''," + inAd),
                     Event("conv_interstitial_display"), Event("conv_app_open_logic", "'ad_format':'app_open'"),
                     Event("track_ad", "'ad_result':'canceled','ad_format':'app_open'")}));
    EXPECT_THAT([] { TrackAdLoaded(Analytics(), AdFormat::Banner); }, ThrowsWith("format"));
}

TEST_F(AnalyticsManagerTest, RevenueIsSentUnderItsConfiguredNameAndOnlyWhenSwitchedOn) {
    // Starts afresh with the given fields and reports one impression. The name "paid" is present
    // each time, so the first case shows that it stays unused until _useCustomAdRevenueEvent is
    // set. The screen, "DE" and 'extra' are passed to show that they do not reach the output.
    const auto sent = [&](std::string_view fields, AdNetwork network) {
        Restart();
        Start({Config(fmt::format(
            R"({{"$type": "ScriptableFirebaseAnalyticsManagerConfig", "_customAdRevenueEvent": "paid", {}}})",
            fields))});
        AdRevenue impression = Impression;
        impression.mediationNetwork = network;
        Analytics().PushScreen("unreported");
        Analytics().LogAdRevenue(impression, "DE", {{"extra", 1}});
        return TakeSent();
    };
    const std::string rest =
        "'ad_source':'house','ad_unit_name':'unit','ad_format':'BANNER','value':0.25,'currency':'USD'";
    EXPECT_THAT(sent(R"("_logAdRevenue": true)", AdNetwork::AdMob),
                ElementsAre(Event("ad_impression", "'ad_platform':'Google AdMob'," + rest)));
    EXPECT_THAT(sent(R"("_logAdRevenue": true, "_useCustomAdRevenueEvent": true)", AdNetwork::InMobi),
                ElementsAre(Event("paid", "'ad_platform':'Others'," + rest)));
    EXPECT_THAT(sent(R"("_logAdRevenue": false)", AdNetwork::AdMob), IsEmpty());
}

TEST_F(AnalyticsManagerTest, AMultiManagerReachesEveryBackendAndDisposesTheirTrackers) {
    // Joins a backend that writes to the log, a Firebase one and a wrapper around the same
    // Firebase asset. Start sends two lines to each Firebase backend, which makes the 4 expected
    // below.
    Start({Config(R"({"$type": "ScriptableMultiAnalyticsManagerConfig", "_configs": [
        {"$type": "ScriptableEngineAnalyticsManagerConfig"}, "Config/Analytics",
        {"$type": "ScriptableExtendAnalyticsManager", "_config": "Config/Analytics"}]})")});
    const auto tracker = Analytics().CreatePlayTracker(level);
    tracker->Start();
    EXPECT_THAT(TakeSent(), SizeIs(4));
    tracker->Dispose();

    Analytics().PushScreen("menu");
    TrackClick(Analytics(), "next");
    Analytics().LogAdRevenue(Impression, "DE", {});
    EXPECT_TRUE(Analytics().PopScreen());
    SetUserDaysPlayed(Analytics(), 2);

    // One screen_view and one ad_impression stand beside two clicks and two properties: screen and
    // revenue show up for one Firebase backend, and the other's click lacks 'screen'. Neither
    // click carries the level, since disposing the combined tracker also disposed those of the
    // backends.
    EXPECT_THAT(TakeSent(),
                ElementsAre(HasSubstr("screen_view"), Event("track_click", "'button':'next','screen':'menu'"),
                            Event("track_click", "'button':'next'"), HasSubstr("ad_impression"), Event("screen_view"),
                            Property("days_played", "2"), Property("days_played", "2")));
    EXPECT_THAT(Logged(LogLevel::Info), IsSupersetOf({"screen=menu", "[track_click] [button=next] [screen=menu]",
                                                      "network=house revenue=0.25 format=BANNER placement=menu",
                                                      "screen=", "set_user_property: [days_played=2]"}));
    // Both Firebase backends share one dependency check.
    EXPECT_EQ(Sdk().check.count, 1);
}

TEST_F(AnalyticsManagerTest, AOnceConfigurationBuildsOneManager) {
    const auto once = Config(R"({"$type": "ScriptableOnceAnalyticsManagerConfig",
                                 "_config": {"$type": "ScriptableEngineAnalyticsManagerConfig"}})");
    const auto first = once->CreateInitializer({});
    EXPECT_EQ(once->CreateInitializer({})->Instance().Pointer(), first->Instance().Pointer());
}

TEST_F(AnalyticsManagerTest, AnAssetThatLacksItsPackageOrItsInnerAssetStopsTheStartUp) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"$type": "ScriptableAdjustAnalyticsManagerConfig", "_appToken": "t", "_eventRules": []})",
         "Missing packages: com.zorvane.adjust"},
        {R"({"$type": "ScriptableMultiAnalyticsManagerConfig", "_configs": [{"$type": "ScriptableTenjinAnalyticsManagerConfig"}]})",
         "Missing packages: com.zorvane.tenjin"},
        {R"({"$type": "ScriptablePlayFabAccountManagerConfig"})", "Missing packages: com.zorvane.playfab"},
        {R"({"$type": "ScriptablePlayFabLeaderboardManagerConfig"})", "Missing packages: com.zorvane.playfab"},
        {R"({"$type": "ScriptableOnceAnalyticsManagerConfig"})", "names no _config"},
        {R"({"$type": "ScriptableMultiAnalyticsManagerConfig"})", "names no _configs"},
        {R"({"$type": "ScriptableMultiAnalyticsManagerConfig", "_configs": [null]})", "holds a null"},
    };
    for (const auto& [json, message] : cases) {
        // Config runs inside the lambda, so an exception counts whether it comes from reading the
        // asset or from starting it.
        EXPECT_THAT([&] { Start({Config(json)}); }, ThrowsWith(message)) << json;
    }
}

// A cell is written as two digits, x before y, that count 0 to 9, a to z and A to Z: 10 gives a,
// 36 gives A, and Z stands for 61, the highest value. Failures are returned with a message and not
// thrown.
TEST(CellCodeTest, CellsInRangeSurviveTheRoundTripAndOthersFail) {
    using namespace PlayTrackerExtensions;
    EXPECT_EQ(ToPositionSquared({10, 36}).Value(), "aA");
    // What follows the first two characters is ignored, so a cell can be read from the start of a
    // longer step.
    EXPECT_EQ(ParsePositionSquared("Z0.C").Value(), Vector2Int(61, 0));
    EXPECT_EQ(ToPositionSquared({62, 0}).Error(), "Invalid position: (62, 0)");
    EXPECT_TRUE(ToPositionSquared({0, -1}).Failure());
    for (const std::string step : {".D", "a.", "a", ""}) {
        EXPECT_EQ(ParsePositionSquared(step).Error(), "Invalid position: " + step);
    }
}

}  // namespace
