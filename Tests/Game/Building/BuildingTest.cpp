/*
 * Plays the building part of the game as a player would and checks the screen, the hammer balance,
 * the saved progress and the analytics against each other. Progress is one running total of
 * hammers used, which decides both the current area and how far each of its parts is built. A
 * hammer leaves the counter when it takes off but the balance only when it lands, or when the app
 * is paused or closed. Many tests therefore read values in mid-flight, then wait or launch again
 * to see what was kept.
 */
#include <algorithm>
#include <fstream>
#include <set>

#include "Assets/Scripts/Building/AreaBuildingConfig.h"
#include "Assets/Scripts/Building/BuildingContainer.h"
#include "Assets/Scripts/Building/BuildingDataManager.h"
#include "Assets/Scripts/Building/BuildingEffects.h"
#include "Assets/Scripts/Building/BuildingItem.h"
#include "Assets/Scripts/Building/BuildingManager.h"
#include "Assets/Scripts/Building/BuildingScene.h"
#include "Assets/Scripts/Building/BuildingView.h"
#include "Assets/Scripts/UI/Navigation.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/Manager/Level/ILevelManager.h"
#include "Runtime/Manager/Store/IStoreManager.h"
#include "Tests/Support/Game/GameTest.h"

using namespace App;
using namespace Engine;
using testing::ElementsAre;

namespace {

// The hammers that the first area takes. A total of exactly 38 already belongs to the second area.
constexpr int CottageCost = 38;
// The four areas together: 38 + 50 + 60 + 74. The second ends at 88 and the third at 148.
constexpr int AllAreasCost = 222;

/// The alpha its pictures are drawn with: that of the fading groups around it, up to its canvas.
float DrawnAlpha(const SceneObject& object) {
    float alpha = 1;
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        // A disabled group does not fade anything, so it is passed over. Two enabled groups at 0.5
        // give 0.25.
        if (const auto* group = above->GetComponent<CanvasGroup>(); group && group->IsEnabled()) {
            alpha *= group->Alpha();
        }
        // Checked after the group, so that a group on the canvas itself still counts.
        if (above->GetComponent<Canvas>()) {
            break;
        }
    }
    return alpha;
}

// Saved data outlives a Launch within a test, so launching again is how a test ends the game and
// sees what was saved.
class Building : public GameTest {
protected:
    /// Starts at the menu with that progress and that many hammers.
    void Start(int used, int hammers) {
        Launch();
        Service<IBuildingDataManager>().SetUsedHammer(used);
        // Hammers are added to the balance, not set. A second Start in the same test keeps what
        // the first one left over.
        Service<Zorvane::IStoreManager>().AddBalance("hammer", hammers);
        // The first launch only gives access to the services. This one builds the menu from the
        // progress and balance just stored.
        Launch();
        player.Click("BuildingTab");
    }

    void Open(int used, int hammers) {
        Start(used, hammers);
        player.Click("Village/Build");
        player.WaitForScene("BuildingScene");
    }

    std::string TextOf(std::string_view name) { return Get<Text>(name).GetText(); }
    static int Used() { return Service<IBuildingDataManager>().UsedHammer(); }

    // Areas count from 0. This record is kept by the level manager, apart from the total of used
    // hammers, so tests check both.
    static bool IsRecorded(int area) {
        return Service<Zorvane::ILevelManager>().GetMode("building")->GetLevel(area)->IsCompleted();
    }

    /// The hammers in each part that can be seen, in ascending order.
    static std::vector<int> Shown() {
        std::vector<int> hammers;
        for (const BuildingItem* part : Scene::FindComponents<BuildingItem>()) {
            if (part->IsVisible()) {
                hammers.push_back(part->Hammer());
            }
        }
        // Sorted, so that expectations do not depend on the order in which the scene lists its
        // parts.
        std::ranges::sort(hammers);
        return hammers;
    }

    /// How often analytics has had that event about an area.
    int Reported(const std::string& event) const {
        std::ifstream file(DataPath() / "analytics.jsonl");
        int count = 0;
        for (std::string line; std::getline(file, line);) {
            // The quotes around the name keep a longer event name from matching. A line adds 1
            // only if it also carries the building mode, and a file that cannot be opened gives 0.
            count += line.find('"' + event + '"') != std::string::npos &&
                     line.find(R"("mode":"building")") != std::string::npos;
        }
        return count;
    }
};

TEST_F(Building, HoldingBuildSpendsTheHammersPartByPartAndThenOffersNext) {
    Open(0, 4);
    // The first part is on show before it has any hammers.
    EXPECT_THAT(Shown(), ElementsAre(0));
    EXPECT_FALSE(Player::Find("Next"));

    player.Hold("Build", 0.5f);
    EXPECT_EQ(TextOf("HammerCount"), "0");
    EXPECT_EQ(Scene::FindComponents<HammerFlyEffect>().size(), 4U);
    // All four hammers are still in the air: gone from the counter, but not yet paid for.
    EXPECT_EQ(GamePlayer::Balance("hammer"), 4);

    player.Wait(2);
    // The first part takes 2 hammers and is whole, and the other 2 go into the second, which takes
    // 3.
    EXPECT_THAT(Shown(), ElementsAre(2, 2));
    ASSERT_EQ(Scene::FindComponents<MessageBox>().size(), 1U);
    const MessageBox& bubble = *Scene::FindComponent<MessageBox>();
    EXPECT_EQ(bubble.Amount(), 1);
    // The fill stands for what is still missing, so it falls as hammers land: 1 of 3 is left here,
    // and a finished part has 0.
    EXPECT_NEAR(bubble.Owner().Parent()->GetComponentInChildren<FillSpriteItem>()->FillAmount(), 1.0f / 3, 1e-5f);
    EXPECT_FALSE(Player::Find("Build"));
    EXPECT_EQ(GamePlayer::Balance("hammer"), 0);

    player.Click("Next");
    player.WaitForScene("MenuScene");
    // Leaving before the area is whole is reported as a quit, not as a completion.
    EXPECT_EQ(Reported("track_play_quit"), 1);
    Launch();
    EXPECT_EQ(Used(), 4);
}

TEST_F(Building, EveryTapOnBuildIsAnsweredWithAHammerOrAShake) {
    Open(0, 4);
    SceneObject& button = player.WaitFor("Build");
    const Vector3 rest = button.LocalScale();
    // Three taps against four hammers, so the counter cannot run out during the test.
    for (int tap = 1; tap <= 3; ++tap) {
        SCOPED_TRACE(fmt::format("tap {}", tap));
        const std::string before = TextOf("HammerCount");
        player.Tap("Build");
        bool shaken = false;
        // Each tap has 20 frames to show a visible change of scale. A lower counter is accepted
        // instead, and is read after the loop.
        for (int frame = 0; frame < 20 && !shaken; ++frame) {
            shaken = glm::distance(button.LocalScale(), rest) > 0.02f;
            player.Step();
        }
        EXPECT_TRUE(shaken || TextOf("HammerCount") != before) << "the tap had no answer";
        player.Wait(0.5f);
        EXPECT_THAT(button.LocalScale(), IsNear(rest)) << "it settles back";
    }
}

TEST_F(Building, TheBuildScreenNamesTheAreaBeingBuilt) {
    Open(0, 4);
    EXPECT_EQ(TextOf("AreaName/Title"), "Plum Cottage");
    // The total alone picks the area: at 38 the cottage is complete and the second area comes up.
    Open(CottageCost, 4);
    EXPECT_EQ(TextOf("AreaName/Title"), "The Bakery");
}

TEST_F(Building, HammersInTheAirAreSavedWhenTheAppIsPausedOrClosed) {
    Open(0, 20);
    player.Hold("Build", 0.2f);
    player.Background();
    // Pausing books both hammers as used although neither has had time to land.
    EXPECT_EQ(Used(), 2);
    player.Foreground();

    player.Hold("Build", 0.3f);
    const int left = std::stoi(TextOf("HammerCount"));
    // Makes sure that more hammers have taken off since the pause, as otherwise the launch would
    // have nothing new to save.
    ASSERT_LT(left, 18);
    Launch();
    // The counter already leaves out the hammers in flight, so it must equal the balance once they
    // are booked.
    EXPECT_EQ(GamePlayer::Balance("hammer"), left);
    EXPECT_EQ(Used(), 20 - left);
}

TEST_F(Building, FinishingAnAreaCelebratesOnceTheLastHammerHasLandedAndKeepsTheSpareOnes) {
    // The cottage needs 8 more hammers, which leaves 3 of the 11 over. The button is pressed and
    // never released, so the test also shows that a held finger does not spend the spare ones.
    Open(CottageCost - 8, 11);
    player.Press("Build");
    player.WaitFor("BuildingCompleteEffect");
    // No bubble is left, as no part is waiting for hammers any more.
    EXPECT_FALSE(Scene::FindComponent<MessageBox>());

    player.Wait(8);
    EXPECT_FALSE(Player::Find("BuildingCompleteEffect"));
    EXPECT_FALSE(Player::Find("MoreHammers"));
    EXPECT_EQ(GamePlayer::Balance("hammer"), 3);
    EXPECT_EQ(Used(), CottageCost);
    EXPECT_TRUE(IsRecorded(0));

    player.Click("Next");
    player.WaitForScene("MenuScene");
    EXPECT_EQ(Reported("track_play_complete"), 1);
    EXPECT_EQ(Reported("track_play_quit"), 0);
    const std::string analytics = ReadFile(DataPath() / "analytics.jsonl");
    EXPECT_THAT(analytics, testing::HasSubstr("conv_play_complete_first_building"));
    EXPECT_THAT(analytics, testing::Not(testing::HasSubstr("replay")));
}

TEST_F(Building, AnAreaCountsAsCompletedWhenTheGameEndsWithItsLastHammerInTheAir) {
    // 38 + 49 = 87 is one short of the second area's end at 88, so a single hammer finishes it.
    Open(CottageCost + 49, 1);
    player.Hold("Build", 0.1f);
    // Launches while that hammer is still flying, so the completion has to be recorded as the game
    // closes.
    Launch();
    EXPECT_TRUE(IsRecorded(1));
    EXPECT_EQ(Reported("track_play_complete"), 1);
}

TEST_F(Building, EveryAreaStaysClearOfItsNameAndItsButtonsThroughItsWholeBuildOnEveryScreen) {
    for (const Vector2Int screen : {Vector2Int{540, 1260}, Vector2Int{720, 1280}, Vector2Int{768, 1024}}) {
        Options().screenSize = screen;
        int used = 0;
        int area = 0;
        for (const int cost : {CottageCost, 50, 60, 74}) {
            SCOPED_TRACE(fmt::format("{}x{}, the area from {} hammers on", screen.x, screen.y, used));
            Open(used, cost);
            std::set<std::string> covered;
            int frame = 0;
            // Looks at every fifth frame and gathers the names of covered parts in a set, so a
            // part covered for many frames is listed once.
            player.SetWatcher([&] {
                if (++frame % 5 == 0) {
                    for (std::string& part : BuildingUnderTheScreen(DrawnFromBackToFront())) {
                        covered.insert(std::move(part));
                    }
                }
            });
            // Allows a second for every 8 hammers and one more on top: 5.75 seconds for the
            // cottage's 38.
            player.Hold("Build", static_cast<float>(cost) / 8 + 1);
            player.WaitFor("Next");
            player.Wait(1);
            // The watcher refers to covered and frame, which end with this pass of the loop, so it
            // must be removed before the next area opens.
            player.SetWatcher(nullptr);
            EXPECT_TRUE(IsRecorded(area++)) << "built whole";
            EXPECT_THAT(covered, testing::IsEmpty());
            used += cost;
        }
        // Ties the costs listed in the loop to the constant that other tests rely on.
        EXPECT_EQ(used, AllAreasCost);
    }
}

TEST_F(Building, WithEveryAreaBuiltTheLastIsShownCompleteAndTakesNoHammers) {
    Open(AllAreasCost, 5);
    player.Hold("Build", 1);
    // The last area has 10 parts, all on show, and holding Build has spent none of the 5 hammers.
    EXPECT_EQ(Shown().size(), 10U);
    EXPECT_FALSE(Scene::FindComponent<MessageBox>());
    player.Click("Next");
    player.WaitForScene("MenuScene");
    EXPECT_EQ(GamePlayer::Balance("hammer"), 5);
}

TEST_F(Building, OnlyAnAdWatchedToTheEndBringsHammersAndBuildBack) {
    Open(0, 0);
    player.SetAds(GamePlayer::Ads::Close);
    player.Click("MoreHammers");
    player.Wait(4);
    // An ad closed early pays nothing, so there is still nothing to build with.
    EXPECT_EQ(TextOf("HammerCount"), "0");
    EXPECT_FALSE(Player::Find("Build"));

    player.SetAds(GamePlayer::Ads::Reward);
    player.Click("MoreHammers");
    player.Wait(4);
    EXPECT_EQ(TextOf("HammerCount"), "5");
    EXPECT_EQ(GamePlayer::Balance("hammer"), 5);
    EXPECT_FALSE(Player::Find("Next"));
}

TEST_F(Building, HammersGrantedWhileBuildFadesOutKeepItOnTheScreen) {
    Open(0, 1);
    // This spends the only hammer, which starts Build on its way out.
    player.Hold("Build", 0.1f);
    // Granted without a wait, while the button is still fading. The fade has to be undone, or the
    // second hold would find no button.
    Get<BuildingContainer>("BuildingScene").AddHammers(5);
    player.Wait(2);
    EXPECT_FALSE(Player::Find("Next"));
    player.Hold("Build", 1);
    EXPECT_EQ(TextOf("HammerCount"), "0");
}

TEST_F(Building, AnAdWhosePurchaseFailsAddsNothingToTheCounter) {
    // Replaces the store's file before the game launches. The ad's item now costs 9999 coins, more
    // than the player has, so buying it fails and its 5 hammers must not show.
    WriteResource("Config/Store.json", R"({"$type": "ScriptableStoreManagerConfig", "_items": [
        "./Items/Coin.json", "./Items/Hammer.json",
        {"$type": "ScriptableStoreItemConfigImpl", "_id": "ad_hammer",
         "_costs": [{"_id": "coin", "_amount": 9999}], "_gains": [{"_id": "hammer", "_amount": 5}]}]})");
    Open(0, 0);
    player.Click("MoreHammers");
    player.Wait(4);
    EXPECT_EQ(TextOf("HammerCount"), "0");
}

TEST_F(Building, ASecondLoadDropsTheHammersInTheAirAndBuildsTheNewArea) {
    Open(0, 3);
    player.Hold("Build", 0.4f);
    const auto areas = Resources::Load<AreaBuildingConfig>("Config/Areas.json");
    // Loads the second area with 2 hammers to spend and 4 already used, while hammers for the
    // first area are still flying.
    Get<BuildingScene>("BuildingScene").LoadBuilding(*areas->AreaBuildingInfos().at(1).buildingConfig, 2, 4);
    player.Wait(2);
    // The 4 used hammers complete the first part and the next one is empty. Had an old hammer
    // landed during the wait, that part would not be at 0.
    EXPECT_THAT(Shown(), ElementsAre(0, 4));
    EXPECT_EQ(Scene::FindComponents<MessageBox>().size(), 1U);

    player.Hold("Build", 2);
    // Just the 2 hammers given to the second load are spent, not any left from the first.
    EXPECT_THAT(Shown(), ElementsAre(2, 4));
}

TEST_F(Building, OneFillSpillsOverIntoTheNextPartAndACompleteBuildingTakesNone) {
    // The first part has 1 of its 2 hammers. A fill of 3 finishes it with 1 and puts the other 2
    // into the second part.
    Open(1, 9);
    IBuildingManager& building = Get<BuildingView>("Site").BuildingManager();
    std::vector<int> filled;
    const auto handle = building.AddObserver({.OnFilled = [&](int hammers) { filled.push_back(hammers); }});
    Await(building.Fill(3, false, {}));
    EXPECT_THAT(Shown(), ElementsAre(2, 2));

    building.Init(CottageCost);
    Await(building.Fill(1, false, {}));
    // The observer is told once for each part filled, with that part's share. The fill of the
    // complete building adds no entry.
    EXPECT_THAT(filled, ElementsAre(1, 2));
    // The observer writes to a local list, so it is taken off while that list still exists.
    handle->Dispose();
}

TEST_F(Building, NextOpensTheLevelThatItWasGiven) {
    Launch();
    Navigation::ToBuilding(2);
    player.WaitForScene("BuildingScene");
    player.Click("Next");
    player.WaitForScene("LevelScene");
    // CurrentLevel is one higher than the number passed to ToBuilding: 2 there is 3 here.
    EXPECT_EQ(GamePlayer::CurrentLevel(), 3);
}

TEST_F(Building, TheListShowsEachAreasStateAndOpensOnlyTheUnlockedOnes) {
    // 25 of the second area's 50 hammers are used: the first area is done, the second half built
    // and the third still locked.
    Start(CottageCost + 25, 3);
    player.Wait(1);
    EXPECT_TRUE(Player::Find("areaBuilding1/Done"));
    EXPECT_FALSE(Player::Find("areaBuilding1/Progress"));
    EXPECT_EQ(TextOf("areaBuilding2/Percent"), "50%");
    // The alpha of the built picture is the area's progress: 1, 0.5 and 0.
    EXPECT_EQ(Get<Image>("areaBuilding1/Built").GetColor().a, 1);
    EXPECT_EQ(Get<Image>("areaBuilding2/Built").GetColor().a, 0.5f);
    EXPECT_EQ(Get<Image>("areaBuilding3/Built").GetColor().a, 0);
    EXPECT_NE(Get<Image>("areaBuilding2/Built").GetSprite(), Get<Image>("areaBuilding2/Picture").GetSprite());
    EXPECT_EQ(TextOf("areaBuilding2/Number"), "Area 2");
    // The fourth area is the last, so no trail leads on from it.
    EXPECT_FALSE(Player::Find("areaBuilding4/Trail"));

    player.Tap("areaBuilding3/Tag");
    EXPECT_TRUE(Player::Find("areaBuilding3/Lock"));
    // A tap on a locked area must not even begin to change the scene.
    EXPECT_FALSE(Navigation::HasBegun());

    player.Click("areaBuilding2");
    player.WaitForScene("BuildingScene");
    // The parts add up to the 25 hammers used in this area, without the 38 of the first.
    EXPECT_THAT(Shown(), ElementsAre(4, 4, 4, 4, 4, 5));
    EXPECT_EQ(TextOf("HammerCount"), "3");
}

TEST_F(Building, ADamagedRecordStartsAfreshInsteadOfBreakingTheLaunch) {
    Launch();
    // The text lacks its closing brace and has a word where a number belongs. It is stored through
    // a running game, and the launch after it reads it.
    Service<Zorvane::IDataManager>().SetText("building_manager_data", R"({"usedHammer": "many")");
    Launch();
    // Takes the exceptions recorded during that launch. What matters is that the game runs and
    // progress starts from 0.
    TakeExceptions();
    EXPECT_EQ(Used(), 0);
}

TEST_F(Building, AnAreaPutIntoASceneShowsItselfFinished) {
    SceneObject& area = Instantiate(Resources::LoadTemplate("Building/Cottage/Cottage.json"));
    const SceneObject* roof = area.Find("BuildingItem [roof]/Preview");
    ASSERT_TRUE(roof);
    // Nothing is missing from the roof, though no hammers were ever given to this copy.
    EXPECT_EQ(roof->GetComponentInChildren<FillSpriteItem>()->FillAmount(), 0);
    EXPECT_TRUE(area.Find("DecorBuildingItem [builder]/Preview"));
}

}  // namespace

TEST_F(Building, AFullScreenAdHidesTheVillageBeforeItsOwnButtonsShow) {
    // Opens the ad behind a button and follows it frame by frame until its close button is fully
    // opaque. A failed ASSERT in here leaves just this lambda, and the test goes on.
    const auto showsAfterBackdrop = [this](const char* button) {
        SCOPED_TRACE(button);
        player.SetAds(GamePlayer::Ads::Manual);
        player.Click(button);
        float closeAlpha = 0;
        for (int frame = 0; frame < 600 && closeAlpha < 1; ++frame) {
            player.Step();
            if (const SceneObject* close = Player::Find("AdCloseButton")) {
                SceneObject& ad = close->GetComponentInParent<Canvas>()->Owner();
                closeAlpha = DrawnAlpha(*close);
                // In each frame the close button is either invisible or stands on a fully opaque
                // background. Half-faded values of both at once would let the village show
                // through.
                ASSERT_TRUE(closeAlpha == 0 || DrawnAlpha(*ad.Find("Background")) == 1)
                    << "CLOSE shows at " << closeAlpha << " through a backdrop that lets " << button << " show through";
            }
        }
        // Fails if the close button has not fully appeared within 600 frames.
        ASSERT_EQ(closeAlpha, 1);
        // Some ads have a reward button as well, which is clicked before the ad is closed.
        if (Player::Find("AdRewardButton")) {
            player.Click("AdRewardButton");
        }
        player.Click("AdCloseButton");
        player.Wait(1);
    };

    Launch();
    Service<Zorvane::IStoreManager>().AddBalance("hammer", 3);
    Navigation::ToBuilding(3);
    player.WaitForScene("BuildingScene");
    showsAfterBackdrop("MoreHammers");
    // Uses up the hammers, since Next is not offered while some remain.
    player.Hold("Build", 2);
    player.Wait(400);  // Long enough for the cap on interstitials to lapse.
    showsAfterBackdrop("Next");
    player.WaitForScene("LevelScene");
}

TEST_F(Building, TheBubblesOfTwoPartsNeverLieOnEachOther) {
    // Uses the bounds of the bubble's sprite in the world, flattened to x and y.
    const auto balloonOf = [](const MessageBox& bubble) {
        const Bounds box = bubble.Owner().GetComponentInChildren<SpriteRenderer>()->WorldBounds();
        return Rect{Vector2(box.min), Vector2(box.max)};
    };
    // The comparisons are strict, so bubbles that merely touch do not count as overlapping.
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    for (const Vector2Int screen : {Vector2Int(540, 1260), Vector2Int(720, 1280), Vector2Int(768, 1024)}) {
        Options().screenSize = screen;
        // Each area built through in one hold, with up to a second of hammers in the air at once.
        for (const auto& [used, cost] :
             {std::pair(0, CottageCost), {CottageCost, 50}, {CottageCost + 50, 60}, {CottageCost + 110, 74}}) {
            SCOPED_TRACE(fmt::format("{}x{}, {} hammers used", screen.x, screen.y, used));
            Open(used, cost);
            player.Press("Build");
            // Runs until no part is waiting for hammers, for at most 720 frames. If a bubble is
            // still there by then, the check after the loop fails.
            for (int frame = 0; frame < 60 * 12 && Scene::FindComponent<MessageBox>(); ++frame) {
                player.Step();
                // Fetched again after every step, as bubbles come and go while the area is built.
                const std::vector<MessageBox*> bubbles = Scene::FindComponents<MessageBox>();
                for (std::size_t first = 0; first < bubbles.size(); ++first) {
                    // Starts behind the first index, so each pair is compared once and no bubble
                    // with itself.
                    for (std::size_t second = first + 1; second < bubbles.size(); ++second) {
                        ASSERT_FALSE(overlap(balloonOf(*bubbles[first]), balloonOf(*bubbles[second])))
                            << '"' << bubbles[first]->Amount() << "\" lies on \"" << bubbles[second]->Amount() << '"';
                    }
                }
            }
            EXPECT_FALSE(Scene::FindComponent<MessageBox>()) << "the area is built";
            player.Release();
        }
    }
}
