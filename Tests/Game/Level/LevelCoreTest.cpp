/*
 * Checks the core that levels rest on: configuration loading, results, pausing, the registry of
 * entities, contacts and result checks. Most tests write a config or level as JSON, act on its
 * components and advance time themselves; one launches the game to follow a level that fails to
 * load. Settings::isPaused is shared state, and the tests that set it clear it again before they
 * go on.
 */
#include "Assets/Scripts/Level/Core/GameConfigs.h"
#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Level/Core/ObjectFactory.h"
#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Level/Entities/EntityKinds.h"
#include "Assets/Scripts/Level/Results/Result.h"
#include "Assets/Scripts/Level/Status/PlayerController.h"
#include "Tests/Support/Game/GameTest.h"

using namespace Engine;
using testing::Contains;
using testing::HasSubstr;

namespace {

using LevelCoreTest = GameTest;

TEST_F(LevelCoreTest, TheLevelListWrapsAndDesignersCanReorderIt) {
    const auto list = LoadConfig<GameConfigs>(R"({"$type": "GameConfigs", "defaultIcon": "UI/Art/level-default.svg",
        "gameList": [{"path": "A", "levelTime": 30}, {"path": "B", "isLock": true, "levelTime": 30},
                     {"path": "null", "icon": "UI/Art/logo.svg", "levelTime": 30}]})");
    // GetIcon and GetLevelTemplate count from 0, and icons wrap over the three games: 4 means
    // entry 1, which has no icon and gets the default, and 5 means entry 2. GetNextLevel counts
    // from 1, so 3 is followed by 1.
    EXPECT_EQ(list->GetIcon(4)->Name(), "level-default");
    EXPECT_EQ(list->GetIcon(5)->Name(), "logo");
    EXPECT_EQ(list->GetNextLevel(2), 3);
    EXPECT_EQ(list->GetNextLevel(3), 1);
    // A path spelled "null" counts as no path: the template is null and an error is logged.
    EXPECT_EQ(list->GetLevelTemplate(2), nullptr);
    EXPECT_THAT(Logged(LogLevel::Error), Contains("Path is null!"));

    list->SetTime("", 60);
    // The list holds positions counted from 0. Here 2 picks the third game, while "abc" and 500
    // match no game and are passed over.
    list->SetTime("2, abc,500", 5);
    // MoveTo is called on a copy of the entry, yet reorders the list itself. A goes to place 3,
    // the other two move up, and the indices are numbered again from 1.
    Game(list->GameList().front()).MoveTo(3);
    std::string order;
    for (const Game& game : list->GameList()) {
        order += fmt::format("{}:{}:{} ", game.index, game.path, game.levelTime);
    }
    EXPECT_EQ(order, "1:B:30 2:null:5 3:A:60 ");
}

TEST_F(LevelCoreTest, ALevelTimeOrHeartCountThatTheScreenCannotShowIsRefusedWithItsFileAndField) {
    // Each message has to name the place in the file, with entries counted from 0. The longest
    // time is 99 * 60 + 59 = 5999 seconds; 3e38 is a finite float and must still be refused.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"$type": "GameConfigs", "gameList": [{"path": "A", "levelTime": 60}, {"path": "B", "levelTime": 0}]})",
         "at /gameList/1: levelTime must be above 0 and at most 5999 seconds, which the clock shows as 99:59, not 0"},
        {R"({"$type": "GameConfigs", "gameList": [{"path": "A", "levelTime": -5}]})", "at /gameList/0: levelTime"},
        {R"({"$type": "GameConfigs", "gameList": [{"path": "A", "levelTime": 3e38}]})", "at /gameList/0: levelTime"},
        {R"({"$type": "GameConfigs", "gameList": [{"path": "A"}]})", "at /gameList/0: levelTime"},
        {R"({"$type": "PlayerStatusConfig", "_maxHp": -5})",
         "at /: _maxHp must be -1 (no hearts) or at least 1, not -5"},
        {R"({"$type": "PlayerStatusConfig", "_maxHp": 0})", "at /: _maxHp must be"},
    };
    for (const auto& [text, message] : cases) {
        // Loading as the base type Asset lets one loop cover both kinds of config, since "$type"
        // selects the class. The ".json " prefix checks that the message names the file.
        EXPECT_THAT([&] { LoadConfig<Asset>(text); }, ThrowsWith(std::string(".json ") + message)) << text;
    }
    // The limits themselves are valid: 5999 seconds loads, and so does -1 hearts, although 0 and
    // -5 do not.
    EXPECT_EQ(LoadConfig<GameConfigs>(R"({"$type": "GameConfigs", "gameList": [{"path": "A", "levelTime": 5999}]})")
                  ->GetLevelTime(0),
              5999);
    EXPECT_EQ(LoadConfig<PlayerStatusConfig>(R"({"$type": "PlayerStatusConfig", "_maxHp": -1})")->MaxHp(), -1);
}

TEST_F(LevelCoreTest, TheFactoryReportsRepeatedAndMissingKeys) {
    const auto factory = LoadConfig<ObjectFactory>(R"({"$type": "ObjectFactory", "_objectInfos": [
        {"key": "Fx", "template": "Levels/Common/Puff.json"}, {"key": "Fx", "template": "Levels/Common/Hearts.json"}]})");
    // The first of two entries with the same key wins. Both entries are reported, each naming the
    // other, and ElementsAre allows no further error in the log.
    EXPECT_EQ(factory->Get("Fx")->Name(), "Puff");
    EXPECT_FALSE(factory->Get("Gone"));
    EXPECT_THAT(Logged(LogLevel::Error),
                testing::ElementsAre("Object index 0 duplicate key [Fx] with 1",
                                     "Object index 1 duplicate key [Fx] with 0", "Gone not found!"));
}

TEST_F(LevelCoreTest, ALevelThatCannotBeLoadedIsNotWonAndLeadsBackToTheMenu) {
    const std::string file = "Levels/" + GamePlayer::LevelName(1) + "/Level.json";
    // Replaces the first level's file before the launch, so the game meets the unknown component
    // when it loads that level.
    WriteResource(file, R"({"NoSuchComponent": {}})");
    Launch();
    player.Click("InfoDialog/Ok");
    player.WaitForScene("MenuScene");
    EXPECT_FALSE(GamePlayer::HasWon());
    EXPECT_THAT(Logged(LogLevel::Error), Contains(testing::AllOf(HasSubstr(file), HasSubstr("NoSuchComponent"))));
}

TEST_F(LevelCoreTest, AFailedCheckBeatsTheOthersAndOnlyStopsThePoll) {
    SceneObject& level = OpenLevel(R"({
        "WaitForResult": {"results": ["LevelFailed"], "show": ["Frown"]},
        "children": {
            "Frown": {"active": false},
            "Vase": {"BaseEntity": {}, "ReadyResult": {"readyResult": "LevelCompleted", "notReadyResult": "LevelFailed"}}}})");
    // A dead Vase makes its check answer LevelFailed. The three seconds under pause must pass
    // without Frown being shown.
    Get<BaseEntity>("Vase").Kill();
    Settings::isPaused = true;
    Advance(3);
    EXPECT_FALSE(level.Find("Frown")->IsActive());

    Settings::isPaused = false;
    Advance(4);
    EXPECT_TRUE(level.Find("Frown")->IsActive());
    // Exactly one log entry after four seconds shows that polling ended with the first failure.
    // The game itself is not paused by it.
    EXPECT_THAT(Logged(LogLevel::Info), Contains("LEVEL FAILED").Times(1));
    EXPECT_FALSE(Settings::isPaused);
}

TEST_F(LevelCoreTest, ActionsRestDuringAPauseAndEndWithTheirOwner) {
    OpenLevel(R"({"children": {"Owner": {"BaseEntity": {}}}})");
    LevelView& view = LevelView::Current();
    auto& owner = Get<BaseEntity>("Owner");
    std::string ran;
    view.RegisterActionRealTime(owner, "a", [&](float) {
        ran += 'a';
        view.UnregisterActionRealTime("b");
    });
    // The name "a" is already taken, so this registration is refused and the first action stays.
    view.RegisterActionRealTime(owner, "a", [&](float) { ran += "refused"; });
    view.RegisterActionRealTime(owner, "b", [&](float) { ran += 'b'; });
    Step(2);
    Settings::isPaused = true;
    Step();
    Settings::isPaused = false;
    owner.Owner().Destroy();
    Step(3);
    // Frame one gives "ab", as b still runs in the frame in which a removes it. Frame two adds "a"
    // and the paused frame nothing. After Destroy, a runs once more and then ends with its owner.
    EXPECT_EQ(ran, "abaa");
}

TEST_F(LevelCoreTest, TheRegistryKeepsTheVisibleDeadAndDropsTheHiddenAndTheDestroyed) {
    OpenLevel(R"({"children": {
        "Stays": {"BaseEntity": {"key": "k", "dieTogether": ["Hides"], "effect": "Levels/Common/Puff.json"}},
        "Hides": {"BaseEntity": {"key": "k", "killState": false}}}})");
    // A reference to the live list, so the sizes below follow each change without another lookup.
    const auto& listed = LevelView::Current().GetObjects("k");
    auto& stays = Get<BaseEntity>("Stays");
    // The kill takes Hides along through dieTogether. Stays remains visible and listed, while
    // Hides has killState false, is hidden and drops out, leaving one entry. A second Kill returns
    // false.
    EXPECT_TRUE(stays.Kill());
    EXPECT_FALSE(stays.Kill());
    EXPECT_TRUE(Player::Find("Puff"));
    EXPECT_FALSE(Player::Find("Hides"));
    EXPECT_EQ(listed.size(), 1u);

    // Switching the dead entity off and on adds an entry, from 1 to 2. Destroying it must remove
    // both, which is seen after the next step.
    stays.Owner().SetActive(false);
    stays.Owner().SetActive(true);
    EXPECT_EQ(listed.size(), 2u);
    stays.Owner().Destroy();
    Step();
    EXPECT_TRUE(listed.empty());
    EXPECT_TRUE(LevelView::Current().GetObjects().empty());
}

TEST_F(LevelCoreTest, OnlyContactsWithTheRightKeyWearAnEntityDown) {
    OpenLevel(R"({"children": {
        "Nut": {"BaseEntity": {}, "CircleCollider": {"radius": 1, "isTrigger": true}, "KillOnTriggerEnter": {"hp": 2, "_key": "hammer"}},
        "Hammer": {"position": [5, 0], "BaseEntity": {"key": "hammer"}, "CircleCollider": {"radius": 1}},
        "Feather": {"position": [-5, 0], "BaseEntity": {}, "CircleCollider": {"radius": 1}}}})");
    for (const char* tool : {"Hammer", "Feather", "Feather", "Hammer"}) {
        EXPECT_TRUE(Get<BaseEntity>("Nut").IsReady());
        // Moves the tool onto the nut and then 5 units away, beyond the summed radii of 2, so each
        // visit is a new contact. The first Hammer takes hp from 2 to 1, the Feathers lack the
        // key, and the second Hammer ends it.
        for (const float y : {0.0f, 5.0f}) {
            Player::Find(tool)->SetPosition({0, y, 0});
            Step(2);
        }
    }
    EXPECT_FALSE(Get<BaseEntity>("Nut").IsReady());
}

TEST_F(LevelCoreTest, EachKindOfCheckAnswersByItsOwnRule) {
    SceneObject& level = OpenLevel("{}");
    // The rows sit on either side of each rule's edge. A rotation of 359.5 is half a degree from 0
    // and passes, 358 is two away and fails. With targetY only y counts, so x = 9 is ignored. Same
    // needs at least two entities, all of one type.
    const std::pair<const char*, bool> cases[] = {
        {R"({"rotation": 359.5, "TargetRotation": {}})", true},
        {R"({"rotation": 358, "TargetRotation": {}})", false},
        {R"({"rotation": [0, 300, 300], "TargetRotation": {}})", false},
        {R"({"position": [9, 2.05], "TargetLocalPosition": {"targetY": true, "Y": 2}})", true},
        {R"({"position": [0, 2.2], "TargetLocalPosition": {"targetY": true, "Y": 2}})", false},
        {R"({"position": [1, 1], "TargetTransform": {"targetPosition": [1, 1.05]}})", true},
        {R"({"position": [1, 1], "rotation": 5, "TargetTransform": {"targetPosition": [1, 1]}})", false},
        {R"({"active": false, "Hide": {}})", true},
        {R"({"Same": {}, "BoxCollider": {"size": [2, 2]}, "children": {"A": {"BaseEntity": {}}}})", false},
        {R"({"Same": {}, "BoxCollider": {"size": [2, 2]}, "children": {"A": {"BaseEntity": {}}, "B": {"BaseEntity": {}}}})",
         true},
        {R"({"Same": {}, "BoxCollider": {"size": [2, 2]},
             "children": {"A": {"BaseEntity": {}}, "B": {"BaseEntity": {}}, "C": {"BaseEntity": {"type": "odd"}}}})",
         false},
    };
    for (const auto& [json, completed] : cases) {
        SceneObject& object = Spawn(json, &level);
        EXPECT_EQ(object.RequireComponent<GamePlay::Activity::Result>().GetResult() == EResult::LevelCompleted,
                  completed)
            << json;
        // Removed and stepped before the next row, so the entities of one case are not in the
        // scene when the next one is judged.
        object.Destroy();
        Step();
    }
}

}  // namespace
