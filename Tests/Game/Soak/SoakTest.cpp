#include <nlohmann/json.hpp>

#include <cstdlib>

#include "Assets/Scripts/Building/BuildingDataManager.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/SettingsStore.h"
#include "Engine/Scene/Scene.h"
#include "Runtime/Manager/Level/ILevelManager.h"
#include "Tests/Support/Game/GameTest.h"

using namespace Engine;

// Long runs of the whole game. Each has a short form that runs with the other tests; Tools/soak sets the variables
// that make them long.

namespace {

/// A whole number from the environment, or the fallback.
int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::stoi(value) : fallback;
}

/// Every record the game saves, by its key. The framework's inventory, hearts, spins and daily rewards are not among
/// the game's services.
constexpr std::array SavedKeys{"audio",
                               "vibration_data",
                               "app_manager_data",
                               "store_manager",
                               "level_manager_data",
                               "building_manager_data",
                               "complete_reward_unpaid"};

class Soak : public GameTest {
protected:
    /// The saved records as they now stand, with the launch counter and the analytics lines.
    std::map<std::string, std::string> Saved() {
        std::map<std::string, std::string> saved;
        for (const char* key : SavedKeys) {
            saved[key] = SettingsStore::Current().GetString(key);
        }
        saved["session_data_plumwick"] = std::to_string(SettingsStore::Current().GetInt("session_data_plumwick"));
        saved["analytics"] = ReadFile(DataPath() / "analytics.jsonl");
        return saved;
    }

    /// Wins the first level, builds, and then plays at random for a while.
    void PlayTheFirstMinutes() {
        Launch();
        player.Solve();
        player.Click("Claim");
        BuildAll();
        player.WaitForScene("LevelScene");
        player.Monkey(20, 7);
    }

    /// Keeps only the first `count` entries of the level list, so that the story wraps round sooner.
    void ShortenLevelList(int count) {
        Json list = ShippedLevelList();
        auto& entries = list.at("gameList");
        entries.erase(entries.begin() + count, entries.end());
        WriteResource("Config/LevelList.json", list.dump());
    }

    /// Spends every hammer on the building scene, and leaves it by its Next button.
    void BuildAll() {
        player.WaitForScene("BuildingScene");
        while (Player::Find("Build")) {
            player.Hold("Build", 2);
            player.Wait(1);
        }
        // Finishing an area is celebrated before Next comes back.
        player.Click("Next");
    }

    /// Gets back to the menu through whatever the screen offers, as a player who wants to stop would.
    void FindTheWayToTheMenu() {
        player.Release();
        for (int step = 0; step < 40; ++step) {
            // The monkey's last tap may still be taking the game from the menu into a level.
            if (Scene::Name() == "MenuScene" && player.SettlesIn("MenuScene")) {
                return;
            }
            // The building scene offers Next only once its hammers are spent.
            if (const SceneObject* build = Player::Find("Build"); build && Player::CanReach(*build)) {
                player.Hold("Build", 2);
            }
            for (const char* button : {"Close", "Claim", "Menu", "Pause", "Next"}) {
                const SceneObject* object = Player::Find(button);
                if (object && Player::CanReach(*object)) {
                    player.Tap(button);
                    break;
                }
            }
            player.Wait(1);
        }
        FAIL() << "The menu could not be reached from " << Scene::Name();
    }
};

TEST_F(Soak, PlaysEveryLevelInOrderThroughTheDialogsBuildsTheAreasAndWrapsRound) {
    // The whole list is the long form; the short one wraps after three levels.
    const int listed = static_cast<int>(ShippedLevelList().at("gameList").size());
    const int count = FromEnvironment("PLUMWICK_SOAK_LEVELS", 3);
    if (count < listed) {
        ShortenLevelList(count);
    }
    const int levels = std::min(count, listed);
    const int plays = levels + 2;

    Launch();
    for (int play = 1; play <= plays; ++play) {
        SCOPED_TRACE(fmt::format("play {}, level {}", play, GamePlayer::CurrentLevel()));
        ASSERT_EQ(GamePlayer::LevelName(GamePlayer::CurrentLevel()), GamePlayer::LevelName((play - 1) % levels + 1));
        ASSERT_NO_THROW(player.Solve());
        player.Click("Claim");
        if (play == 1) {
            // The very first level goes straight to the building scene.
            BuildAll();
        } else {
            player.WaitFor("CompletedDialog");
            player.Click("Build");
            BuildAll();
        }
        player.WaitForScene("LevelScene");
    }

    const auto story = Service<Zorvane::ILevelManager>().GetMode("story");
    for (int index = 0; index < levels; ++index) {
        EXPECT_TRUE(story->GetLevel(index)->IsCompleted()) << index;
    }
    if (levels == listed) {
        // One pass pays for about all the areas, and then the hammers are kept.
        const auto building = Service<Zorvane::ILevelManager>().GetMode("building");
        for (int area = 0; area <= building->MaxLevel(); ++area) {
            EXPECT_TRUE(building->GetLevel(area)->IsCompleted()) << "area " << area;
        }
    } else {
        EXPECT_GT(Service<App::IBuildingDataManager>().UsedHammer(), 0);
        EXPECT_EQ(GamePlayer::Balance("hammer"), 0) << "every hammer went into the buildings";
    }
    EXPECT_THAT(Logged(LogLevel::Error), testing::IsEmpty());
}

/// Starts on a level, named by its folder, or on the menu or the building scene.
TEST_F(Soak, TheSameSeedAndInputGiveTheSameSavedRecordsAndEvents) {
    const auto playFromScratch = [this] {
        // Quitting first makes the next start begin at the same moment of the same clock.
        Quit();
        std::filesystem::remove_all(DataPath());
        PlayTheFirstMinutes();
        return Saved();
    };
    const auto first = playFromScratch();
    EXPECT_NE(first.at("store_manager"), "");
    EXPECT_EQ(first, playFromScratch());
}

/// Each way a record can go bad, on the disk or from an older or broken build.
const std::array BadTexts{std::pair{"truncated", R"({"items": [{"id": "co)"}, std::pair{"mistyped", R"(["coin", 5])"},
                          std::pair{"garbage", "\x01\xff\xfe not json at all"}};

TEST_F(Soak, ABadRecordIsKeptAsideAndTheGameStartsWithTheOthersStanding) {
    PlayTheFirstMinutes();
    FindTheWayToTheMenu();
    const auto good = Saved();
    for (const char* key : SavedKeys) {
        for (const auto& [kind, text] : BadTexts) {
            SCOPED_TRACE(fmt::format("{} {}", kind, key));
            SettingsStore::Current().SetString(key, text);
            ASSERT_TRUE(SettingsStore::Current().Commit());
            Launch();
            EXPECT_EQ(Scene::Name(), "MenuScene");
            EXPECT_EQ(SettingsStore::Current().GetString(std::string(key) + ".bad"), text);
            auto now = Saved();
            for (const char* other : SavedKeys) {
                // The launch itself is counted in the app's record.
                if (other != std::string_view(key) && other != std::string_view("app_manager_data")) {
                    EXPECT_EQ(now.at(other), good.at(other)) << other;
                }
            }
            // Put it right again for the next case, and forget the side copy.
            SettingsStore::Current().SetString(key, good.at(key));
            SettingsStore::Current().SetString(std::string(key) + ".bad", "");
            ASSERT_TRUE(SettingsStore::Current().Commit());
        }
    }
    EXPECT_THAT(Logged(LogLevel::Error), testing::Not(testing::IsEmpty()));
}

class SoakEveryScreen : public Soak, public testing::WithParamInterface<std::string> {
protected:
    void Open(const std::string& screen) {
        Launch();
        if (screen == "Menu" || screen == "Building") {
            // Later launches open on the menu.
            Launch();
            if (screen == "Building") {
                player.Click("BuildingTab");
                player.Click("Village/Build");
                player.WaitForScene("BuildingScene");
            }
        } else {
            player.GoToLevel(screen);
        }
    }
};

TEST_P(SoakEveryScreen, SurvivesRandomTouchesAndPausesAndStillLeadsToTheMenu) {
    const float seconds = static_cast<float>(FromEnvironment("PLUMWICK_SOAK_SECONDS", 10));
    const auto seed = static_cast<std::uint32_t>(std::hash<std::string>{}(GetParam()));
    Open(GetParam());
    Random::Seed(seed);
    for (int part = 0; part * 5.0f < seconds; ++part) {
        player.Monkey(std::min(5.0f, seconds - part * 5.0f), seed + part);
        if (part % 6 == 5) {
            player.Background();
            player.Wait(0.5f);
            player.Foreground();
        }
    }
    FindTheWayToTheMenu();
    EXPECT_THAT(Logged(LogLevel::Error), testing::IsEmpty());
}

std::vector<std::string> Screens() {
    std::vector<std::string> screens{"Menu", "Building"};
    std::ranges::move(GameTest::ShippedLevelNames(), std::back_inserter(screens));
    return screens;
}

INSTANTIATE_TEST_SUITE_P(Listed, SoakEveryScreen, testing::ValuesIn(Screens()),
                         [](const auto& screen) { return screen.param; });

}  // namespace
