/*
 * Drives the level manager through the started services: progress and what it saves and sends, the
 * choice of a level's configuration, limits on stored records, and the button that shows a level.
 * Open writes the remote configuration and the resources first and only then starts the services,
 * so a test places its saved record or remote values before that call. Story then fetches a level
 * by a zero-based index, whereas the remote keys and the analytics values count levels from 1. A
 * test that needs several configurations calls Restart and Open again for each of them.
 */
#include <nlohmann/json.hpp>

#include "Engine/Core/SettingsStore.h"
#include "Runtime/Manager/Building/BuildingLevelConfig.h"
#include "Runtime/Manager/Data/IDataManager.h"
#include "Runtime/Manager/Level/ILevelManager.h"
#include "Runtime/Manager/Level/LevelButton.h"
#include "Runtime/Manager/Level/LevelManagerData.h"
#include "Tests/Runtime/Manager/Store/EconomyTest.h"
#include "Tests/Support/Player.h"

using namespace Engine;
using namespace Zorvane;
using namespace testing;

namespace {

// Builds on the economy fixture and gives it two modes. "story" has four items and five legacy
// levels, so both sources and the border between them can be reached, while "bonus" has legacy
// levels alone and starts locked.
class LevelManagerTest : public EconomyTest {
protected:
    /// Level 0 has three variants, whose time limits are 1, 2 and 3. The mode ends at level 3.
    void Open(const Json& remote = Json::object()) {
        // The file has to be there before the services start below, and so does Plain.json, which
        // the configuration refers to by the name "Plain".
        WriteFile(DataPath() / "remote_config.json", remote.dump());
        WriteResource(
            "Plain.json",
            R"({"$type": "ScriptableSingleLevelConfig", "Config": {"$type": "SerializableLevelConfig", "TimeLimit": 1}})");
        // Variants 2 and 3 carry time limits other than Plain's 1, so a time limit read later
        // tells which variant was chosen.
        StartWithData({GameConfig("RemoteConfig"), Config(R"({"$type": "ScriptableLevelManagerConfigImpl", "_modes": [
            {"_mode": "story", "_unlockedLevels": 1, "_levels": [{}, {}, {}, {}, {}], "_items": [
                {"$type": "ScriptableMultiLevelConfig", "_items": ["Plain",
                    {"Config": {"$type": "SerializableLevelConfig", "TimeLimit": 2}},
                    {"Config": {"$type": "SerializableLevelConfig", "TimeLimit": 3}}]},
                "Plain", "Plain", "Plain"]},
            {"_mode": "bonus", "_levels": [{}, {}]}]})")});
        // Takes away what start-up itself has sent, so that a test can compare the exact list of
        // its own properties.
        TakeSent();
    }

    static ILevelManager& Levels() { return Service<ILevelManager>(); }
    // The index counts from 0: Story(0) is the level that the remote keys call
    // variant_level_story_1.
    static std::shared_ptr<ILevel> Story(int index) {
        return LevelManagerExtensions::GetLevel(Levels(), "story", index);
    }

    /// Completes each type name that ends in "@" with the framework's assembly.
    static std::string Typed(std::string json) {
        // Searching again from the start ends, because the inserted text holds no "@" of its own.
        // JSON without the mark comes back unchanged.
        for (auto at = json.find('@'); at != std::string::npos; at = json.find('@')) {
            json.replace(at, 1, ", Zorvane.Extension.Runtime");
        }
        return json;
    }
};

// Completing index 1 opens index 2, which makes three unlocked levels although index 0 was never
// completed. Stars and scores are kept apart: (3, 10) followed by (1, 20) leaves 3 stars from the
// first run and 20 points from the second.
TEST_F(LevelManagerTest, CompletingUnlocksUpToTheNextLevelAndKeepsTheBestOfEachFigure) {
    Open();
    const auto mode = Levels().GetMode("story");
    const auto level = Story(1);
    EXPECT_FALSE(level->IsUnlocked());

    Story(1)->Complete(3, 10);
    Story(1)->Complete(1, 20);
    EXPECT_EQ(mode->UnlockedLevels(), 3);
    EXPECT_EQ(std::tuple(level->IsCompleted(), level->Stars(), level->Scores()), std::tuple(true, 3, 20));
    EXPECT_FALSE(Story(0)->IsCompleted());

    // Index 3 is the mode's last, so the count stops at 4 instead of going on to 5.
    Story(3)->Complete(0, 0);
    EXPECT_EQ(mode->UnlockedLevels(), 4) << "the last level has no next";
    Story(0)->Complete(0, 0);
    // The value is the one-based number of the level just completed, not a running maximum, hence
    // "1" after "4". The second completion of index 1 adds no entry.
    EXPECT_THAT(TakeSent(), ElementsAre(Property("max_level_story", "2"), Property("max_level_story", "4"),
                                        Property("max_level_story", "1")));
}

TEST_F(LevelManagerTest, AModeServesItsItemsAndThenItsLegacyLevels) {
    Open();
    // MaxLevel is an index and looks at the items when a mode has them: four items give 3. The two
    // legacy levels of "bonus" give 1.
    EXPECT_EQ(Levels().GetMode("story")->MaxLevel(), 3);
    EXPECT_EQ(Levels().GetMode("bonus")->MaxLevel(), 1);
    // Index 4 lies past the four items but within the five legacy levels, so the level is found
    // and it is its tile manager that throws. Index 5 is past both.
    EXPECT_THAT([] { Story(4)->Config()->TileManager(); }, ThrowsWith("Not implemented"));
    EXPECT_THROW(Story(5), std::out_of_range);
    EXPECT_THROW(Story(-1), std::out_of_range);
    EXPECT_THROW(Levels().GetMode("arcade"), std::out_of_range);
    // Level 0 has a plain configuration, and asking for it as a building level throws instead of
    // handing back null.
    EXPECT_THAT([] { LevelManagerExtensions::GetLevelConfig<IBuildingLevelConfig>(Levels(), "story", 0); },
                ThrowsWith("Cannot cast"));

    Levels().GetMode("bonus")->Unlock();
    EXPECT_THAT(Saved("level_manager_data"), HasSubstr("'bonus':{'is_unlocked':true,'levels':[]}"));
}

// Covers two kinds of damage: a whole record that is null, after which the configured single
// unlocked level applies, and a mode whose level list is null, which keeps its unlocked flag.
TEST_F(LevelManagerTest, NullLevelsReadAsEmptyAndAnUnreadableRecordAsNew) {
    Save("level_manager_data", "null");
    Open();
    EXPECT_EQ(Levels().GetMode("story")->UnlockedLevels(), 1);

    auto& locator = ServiceLocator::Instance();
    // A second data object is built on the running services, so that the record saved next is read
    // by its own Initialize and not by the manager started above.
    LevelManagerData data(locator.TryResolve<IAnalyticsManager>().Lock(), locator.TryResolve<IDataManager>().Lock());
    Save("level_manager_data", R"({"modes": {"old": {"is_unlocked": true, "levels": null}}})");
    Await(data.Initialize());
    EXPECT_TRUE(data.IsModeUnlocked("old"));
    EXPECT_EQ(data.GetUnlockedLevels("old"), 0);
    EXPECT_FALSE(data.IsCompleted("old", 0));
    // An unknown mode answers 0 even for index 7, but a negative index into a known mode throws.
    EXPECT_EQ(data.GetStars("unknown", 7), 0);
    EXPECT_THROW(data.GetStars("old", -1), std::out_of_range);
}

TEST_F(LevelManagerTest, ARecordOfFarMoreLevelsKeepsTheFirstAndTheWholeIsKeptAside) {
    // Five levels more than the limit. The first gets figures of its own, 3 stars and 70 points,
    // which shows that the start of the list survives and not its end.
    constexpr std::size_t Count = LevelManagerData::MostLevels + 5;
    std::string levels = R"({"stars":3,"scores":70,"is_completed":true})";
    // Starts at 1 because the first level is already in the text; the leading comma joins each
    // further one to it.
    for (std::size_t level = 1; level < Count; ++level) {
        levels += R"(,{"stars":1,"scores":0,"is_completed":true})";
    }
    const std::string record = R"({"modes":{"story":{"is_unlocked":true,"levels":[)" + levels + "]}}}";
    Save("level_manager_data", record);
    Open();
    EXPECT_EQ(Levels().GetMode("story")->UnlockedLevels(), LevelManagerData::MostLevels);
    EXPECT_EQ(std::tuple(Story(0)->IsCompleted(), Story(0)->Stars(), Story(0)->Scores()), std::tuple(true, 3, 70));
    // The copy set aside is the record as it was saved, including the levels that were cut off.
    EXPECT_EQ(SettingsStore::Current().GetString("level_manager_data.bad"), record);
    EXPECT_THAT(Logged(LogLevel::Error), Contains(HasSubstr("only the first are kept")).Times(1));

    // The second start reads what the first one left. That record is within the limit, so nothing
    // more is cut and no second copy is set aside.
    Open();
    EXPECT_EQ(Levels().GetMode("story")->UnlockedLevels(), LevelManagerData::MostLevels);
    EXPECT_EQ(SettingsStore::Current().GetString("level_manager_data.bad-2"), "") << "the shortened one is whole";
}

TEST_F(LevelManagerTest, RemoteConfigurationPicksAVariantOrElseTheFirst) {
    // Variants count from 1: "2" picks the second, with time limit 2. A number outside 1 to 3 or a
    // word falls back to the first variant, whose limit is 1.
    const std::pair<std::string, float> cases[] = {{"2", 2}, {"3", 3}, {"4", 1}, {"0", 1}, {"-1", 1}, {"two", 1}};
    for (const auto& [variant, timeLimit] : cases) {
        Restart();
        Open({{"variant_level_story_1", variant}, {"variant_level_story_1_json", ""}});
        EXPECT_EQ(Story(0)->Config()->TimeLimit(), timeLimit) << variant;
    }
}

TEST_F(LevelManagerTest, RemoteJsonWinsOverTheVariants) {
    // Level 1 has both a variant and JSON. The limit of 60 below, instead of variant 2's limit of
    // 2, shows which of them wins.
    Open({{"variant_level_story_1", "2"},
          {"variant_level_story_1_json",
           Typed(R"({"$type": "Zorvane.SerializableLevelConfig@", "TimeLimit": 60.0, "IsHardLevel": true,
              "Rewards": [{"$type": "Zorvane.Internal.SerializableItemBundle@", "_id": "coin", "_amount": 25}],
              "TileManager": {"$type": "Zorvane.NullTileManager@"}, "EntityConfigs": []})")},
          {"variant_level_story_2_json",
           Typed(R"({"$type": "Zorvane.BuildingLevelConfig+SerializableConfig@", "Title": "Mill",
              "BackgroundConfig": {"$type": "Zorvane.BuildingLevelConfig+SerializableBuildingBackgroundConfig@"},
              "EntityConfigs": [{"$type": "Zorvane.BuildingUnitConfig+SerializableConfig@", "MaxHammer": 4,
                                 "Position": {"x": 1, "y": 2}}]})")}});
    const auto config = Story(0)->Config();
    EXPECT_EQ(config->TimeLimit(), 60);
    EXPECT_TRUE(config->IsHardLevel());
    EXPECT_EQ(config->Rewards(), (ItemBundles{{"coin", 25}}));

    const auto building = LevelManagerExtensions::GetLevelConfig<IBuildingLevelConfig>(Levels(), "story", 1);
    EXPECT_EQ(building->Title(), "Mill");
    // The level's JSON sets no MaxHammer itself; the 4 comes from its single unit.
    EXPECT_EQ(building->MaxHammer(), 4);
}

// A refused text must not break the level: variant 2 is used in its place, which the time limit of
// 2 shows.
TEST_F(LevelManagerTest, UnsoundRemoteJsonIsLoggedOnceByItsKeyAndTheVariantRuleApplies) {
    // Wraps one member in an otherwise valid level, so that this member alone is the reason for
    // the refusal.
    const auto level = [](const std::string& member) {
        return R"({"$type": "Zorvane.SerializableLevelConfig@", )" + member + "}";
    };
    const std::string texts[] = {
        "{",
        "null",
        R"({"TimeLimit": 5})",
        R"("Plain")",
        R"({"$type": "Zorvane.NullTileManager@"})",
        R"({"$type": "Zorvane.BuildingLevelConfig+SerializableConfig@"})",
        level(R"("TimeLimit": null)"),
        level(R"("Rewards": null)"),
        level(R"("Rewards": [null])"),
        level(R"("TileManager": null)"),
        level(R"("EntityConfigs": [null])"),
        level(R"("Rewards": [{"$type": "Zorvane.Internal.SerializableItemBundle@", "_amount": 1}])"),
        level(R"("Rewards": [{"$type": "ScriptableItemBundleImpl"}])"),
        level(R"("TileManager": {"$type": "Zorvane.SerializableTileManager@", "_width": 9, "_height": 9})"),
        level(
            R"("Rewards": [{"$type": "Zorvane.Internal.SerializableItemBundle@", "_id": "coin", "_amount": -1000}])")};
    for (const std::string& text : texts) {
        Restart();
        Open({{"variant_level_story_1", "2"}, {"variant_level_story_1_json", Typed(text)}});
        // Counted after start-up and before the first read, because the text is examined when the
        // configuration is asked for. The two reads below may add one error between them.
        const std::size_t errors = Logged(LogLevel::Error).size();
        EXPECT_EQ(Story(0)->Config()->TimeLimit(), 2) << text;
        EXPECT_EQ(Story(0)->Config()->TimeLimit(), 2) << text;
        EXPECT_THAT(Logged(LogLevel::Error), SizeIs(errors + 1)) << "once, and as no crash: " << text;
        EXPECT_THAT(Logged(LogLevel::Error),
                    Each(HasSubstr("The remote level variant_level_story_1_json (level 1 of story) is refused")));
    }
    // No Restart follows the loop, so the log still holds its final round, the one with an amount
    // of -1000.
    EXPECT_THAT(Logged(LogLevel::Error), Contains(HasSubstr("reward of coin is negative")));
}

// Takes the button through its three states: without a model, with a locked level and with an
// unlocked one.
TEST_F(LevelManagerTest, ALevelButtonAnswersOnlyForAnUnlockedLevel) {
    Open();
    SceneObject& canvas = Spawn(R"({"Canvas": {}, "children": {"Level": {
        "RectTransform": {"size": [200, 200]}, "Image": {}, "Button": {},
        "LevelButton": {"_unlockedLayer": "Open", "_lockedLayer": "Lock", "_levelText": "Number", "_button": "."},
        "children": {"Open": {}, "Lock": {}, "Number": {"Text": {"text": "?"}}}}}})");
    auto& button = *canvas.GetComponentInChildren<LevelButton>();
    const auto& number = *canvas.GetComponentInChildren<Text>();
    int presses = 0;
    button.SetPressedCallback([&] { ++presses; });
    Player player;
    player.Tap(button);
    // Without a model the placeholder "?" of the scene is cleared and the tap goes nowhere.
    EXPECT_EQ(number.GetText(), "");

    button.SetModel(Story(1));
    player.Tap(button);
    // The label counts from 1, so index 1 reads "2".
    EXPECT_EQ(number.GetText(), "2");
    EXPECT_TRUE(Player::Find("Lock") && !Player::Find("Open"));
    // Covers both taps so far, the one without a model and the one on the locked level.
    EXPECT_EQ(presses, 0);

    button.SetModel(Story(0));
    player.Tap(button);
    EXPECT_TRUE(!Player::Find("Lock") && Player::Find("Open"));
    EXPECT_EQ(presses, 1);
}

}  // namespace
