/*
 * Drives the hidden console from the player's side: a device id is written to disk, a button is
 * tapped in a burst, and the dialog that opens shows one row per command. The fixture starts the
 * ads services with the console added and supplies the opener button and a lookup of rows by
 * description. Tests cover who may open it and how fast the taps must come, then what rows do with
 * typed arguments, failures, small screens, configured commands and rows placed in the template.
 * The services must be started before a button is added, because the button hangs on the current
 * canvas.
 */
#include <fstream>

#include "Engine/Scene/Scene.h"
#include "Engine/UI/Text.h"
#include "Runtime/Manager/Console/ConsoleManagerExtensions.h"
#include "Runtime/Manager/Console/ConsoleManagerView.h"
#include "Runtime/Manager/Level/ILevelManager.h"
#include "Runtime/Manager/Store/IStoreManager.h"
#include "Tests/Runtime/Manager/Ads/AdsTest.h"

using namespace Engine;
using namespace Zorvane;
using namespace testing;
using ConsoleManagerExtensions::AddCommand;

namespace {

// Serves both as the id of the simulated device and as the one entry in the permitted list, so a
// test refuses access by changing either side.
constexpr const char* TestersPhone = "0f8fad5b-d9cb-469f-a165-70867728950e";

class ConsoleTest : public AdsTest {
protected:
    // Loads one of the game's own config assets, so these tests also notice when the shipped
    // settings change.
    static std::shared_ptr<IServiceConfig> GameConfig(const std::string& name) {
        return Resources::Load<ScriptableServiceConfig>("Config/" + name);
    }
    static IConsoleManager& Console() { return Service<IConsoleManager>(); }
    static bool IsOpen() { return Player::Find("ConsoleDialog"); }

    // The console config goes ahead of the others, while the ads config is handed over separately.
    void Start(ServiceConfigs configs = {}) {
        configs.insert(configs.begin(), GameConfig("Console"));
        StartAds(GameConfig("Ads"), configs);
    }

    // Each call replaces the file's content, and the temporary stream closes at the end of the
    // statement, so the id is on disk before the next tap. An empty id leaves an empty file.
    void BeDevice(std::string_view advertisingId) { std::ofstream(DataPath() / "advertising-id.txt") << advertisingId; }

    /// The game's hidden button, with these of its fields changed.
    SceneObject& AddOpener(std::string_view fields) {
        // Doubled braces are literal ones for the formatter; the single pair takes the given
        // fields. With no fields the component object is empty and the button keeps the values of
        // the included part.
        return Spawn(
            fmt::format(R"({{"include": "UI/Parts/ConsoleButton.json", "RectTransform": {{"anchor": "TopLeft"}},
                                     "ConsoleManagerView": {{{}}}}})",
                        fields),
            &Service<ICanvasManager>().CurrentCanvas().Owner());
    }

    static std::string Permitting(int clickCount = 3) {
        return fmt::format(R"("_access": {{"_permittedDevices": ["{}"]}}, "_clickCount": {})", TestersPhone,
                           clickCount);
    }

    // Asks for a single click so that one tap is a whole burst, then gives the dialog half a
    // second to appear. It does not check that the dialog opened, so a test may also use it where
    // access must be refused.
    void Open() {
        BeDevice(TestersPhone);
        player.Tap(AddOpener(Permitting(1)));
        player.Wait(0.5f);
    }

    // Throws when no row matches, so a wrong description fails the test with its text in the
    // message. The part names a child of the row, by default its run button.
    static SceneObject& Row(std::string_view description, std::string_view part = "Run") {
        for (const auto* row : Scene::FindComponents<ConsoleCommandView>()) {
            if (row->Command()->Description() == description) {
                return *row->Owner().Find(part);
            }
        }
        throw std::runtime_error("No row " + std::string(description));
    }
};

TEST_F(ConsoleTest, ABurstOpensItOnAPermittedDeviceAndOnNoOther) {
    const struct {
        const char* name;
        const char* device;
        std::string fields;
        // The ids are compared exactly, so the same id in capitals is refused, and a click count
        // of 0 disables the opener instead of opening at once. The permitted case has to stay
        // last: its dialog remains open and would break the closed checks of a later case.
        bool opens;
    } cases[] = {
        {"as shipped", TestersPhone, "", false},
        {"another device", "7c9e6679-7425-40de-944b-e07fc1f90ae7", Permitting(), false},
        {"in capitals", "0F8FAD5B-D9CB-469F-A165-70867728950E", Permitting(), false},
        {"no id", "", Permitting(), false},
        {"no clicks needed", TestersPhone, Permitting(0), false},
        {"permitted", TestersPhone, Permitting(), true},
    };
    Start();
    for (const auto& [name, device, fields, opens] : cases) {
        BeDevice(device);
        SceneObject& opener = AddOpener(fields);
        for (int press = 0; press < 3; ++press) {
            // Checked before each tap, so opening after one or two taps would fail here.
            EXPECT_FALSE(IsOpen()) << name;
            player.Tap(opener);
        }
        EXPECT_EQ(IsOpen(), opens) << name;
        // Opening the console also switches reports off; a refused burst must leave them on.
        EXPECT_EQ(reports->isEnabled, !opens) << name;
        // The old button has to be gone before the next case, or the new one would share its place
        // on the canvas.
        opener.Destroy();
        Step();
    }
}

TEST_F(ConsoleTest, AnIdThatCannotBeReadCountsAsNone) {
    struct Unreadable : IPlatformManager {
        Task<> Initialize() override { return {}; }
        std::string GetVersionName() const override { return {}; }
        std::string GetVersionCode() const override { return {}; }
        std::optional<std::string> GetAdvertisingId() const override { throw std::runtime_error("No such service"); }
        void Vibrate(float, int) override {}
        void SendMail(std::string_view, std::string_view, std::string_view) override {}
    };
    Start();
    // Replaces the platform service after start-up, so the failure is met when the opener asks for
    // the id. The id file written by Open is not consulted by this replacement.
    ServiceLocator::Instance().Provide(std::shared_ptr<IPlatformManager>(std::make_shared<Unreadable>()));
    Open();
    EXPECT_FALSE(IsOpen());
}

TEST_F(ConsoleTest, TheBurstMustBeQuickAndEachOpeningNeedsAWholeOne) {
    Start();
    BeDevice(TestersPhone);
    SceneObject& opener = AddOpener(Permitting());
    // The pauses come before the taps, which therefore fall at about 0, 1 and 3 seconds: three
    // taps, but too far apart.
    for (const float pause : {0.0f, 1.0f, 2.0f}) {
        player.Wait(pause);
        player.Tap(opener);
    }
    EXPECT_FALSE(IsOpen());
    // Follows the third tap at once, so the latest three now span about 2 seconds and count as a
    // burst. A slow start does not have to be waited out.
    player.Tap(opener);
    ASSERT_TRUE(IsOpen());

    player.Wait(0.3f);
    player.Tap("ConsoleCloseButton");
    ASSERT_TRUE(player.WaitUntil([] { return !IsOpen(); }));
    // Two taps are one short of a burst; the dialog would open here if taps from the first opening
    // were still counted.
    player.Tap(opener);
    player.Tap(opener);
    EXPECT_FALSE(IsOpen());
}

TEST_F(ConsoleTest, ARowRunsItsCommandWithWhatWasTyped) {
    Start();
    std::vector<std::string> received;
    // The number of arguments follows from the function's parameters: one string here, so the row
    // shows the first field and hides the second.
    AddCommand(Console(), "Go to level", [&](std::string level) {
        received.push_back(level);
        return Task<>();
    });
    // Shows a banner first, so that the later check on "Remove ads" has something to take away.
    Ads().SetAdVisible(AdFormat::Banner, true);
    Open();
    EXPECT_FALSE(Row("Go to level", "Argument2").IsActive());
    // Two commands come with the console and one was added, so the window is three rows high: 3 *
    // 110 + 50 = 380.
    EXPECT_THAT(Player::Find("ConsoleDialog/Window")->RequireComponent<RectTransform>().Size(),
                IsNear(Vector2(600, 3 * 110 + 50)));

    // Tapping the field gives it the focus that typing needs.
    player.Tap(Row("Go to level", "Argument1"));
    player.Type("12");
    player.Tap(Row("Go to level"));
    EXPECT_THAT(received, ElementsAre("12"));
    player.Tap(Row("Remove ads"));
    EXPECT_FALSE(Ads().IsAdVisible(AdFormat::Banner));
}

TEST_F(ConsoleTest, ACommandThatFailsOrCannotBeRunIsLogged) {
    Start();
    // Covers the three ways a command can go wrong: throwing during the call, throwing later from
    // its task, and asking for more arguments than a row can supply.
    AddCommand(Console(), "Throws", [] { throw std::runtime_error("at once"); });
    Console().AddCommand("Fails", 0, [](std::vector<std::string>) -> Task<> {
        co_await Time::Delay(0.1f);
        throw std::runtime_error("later");
    });
    Console().AddCommand("Greedy", 3, [](const auto&) -> Task<> { throw std::runtime_error("must not run"); });
    Open();
    for (const char* description : {"Throws", "Fails", "Greedy"}) {
        player.Tap(Row(description));
    }
    // Long enough for the second command's 0.1 second delay to run out, so its exception is there
    // to collect.
    player.Wait(0.5f);
    // The list must match exactly, so it also proves that the third command was refused before its
    // body ran.
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("at once"), HasSubstr("later")));
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("\"Greedy\" takes 3 arguments")));
}

TEST_F(ConsoleTest, EveryRowCanBeReachedOnEveryScreenShape) {
    constexpr int RowCount = 20;
    for (const Vector2Int size : {Vector2Int(540, 1260), Vector2Int(768, 1024), Vector2Int(1280, 720)}) {
        SCOPED_TRACE(PrintToString(size));
        // Set before the restart so that the new session starts with this screen size.
        Options().screenSize = size;
        Restart();
        Start();
        int pressed = 0;
        for (int row = 0; row < RowCount; ++row) {
            AddCommand(Console(), std::to_string(row), [&] { ++pressed; });
        }
        Open();
        const Vector2 middle = Vector2(size) / 2.0f;
        for (int row = 0; row < RowCount; ++row) {
            if (!Player::CanReach(Row(std::to_string(row)))) {
                // Drags from the centre to 1.3 times its height; on the 540 by 1260 screen that is
                // from (270, 630) to (270, 819). The wait afterwards lets the list come to rest
                // before the tap.
                player.Drag(Target::Screen(middle), Target::Screen(middle * Vector2(1, 1.3f)), 1.5f);
                player.Wait(1.5f);
            }
            player.Tap(Row(std::to_string(row)));
        }
        EXPECT_EQ(pressed, RowCount);
        EXPECT_TRUE(Player::CanReach(*Player::Find("ConsoleCloseButton")));
    }
}

TEST_F(ConsoleTest, CommandAssetsAddABalanceAndUnlockAMode) {
    // One of three levels starts unlocked, so level 2 is locked until the command runs.
    WriteResource("Story.json", R"({"_mode": "story", "_unlockedLevels": 1, "_levels": [{}, {}, {}]})");
    Start({GameConfig("Store"), Config(R"({"$type": "ScriptableLocalRemoteConfigManagerConfig"})"),
           Config(R"({"$type": "ScriptableLevelManagerConfigImpl", "_modes": ["Story.json"]})"),
           Config(R"({"$type": "ScriptableConsoleManagerConfig", "_commands": [
               {"$type": "ConsoleCommandConfigAddBalance", "_item": "Config/Items/Coin.json", "_amount": 500},
               {"$type": "ConsoleCommandConfigUnlockLevels", "_mode": "Story.json"}]})")});
    // Read before the command because the opening balance is set by the game's store config, not
    // by this test.
    const int coins = Service<IStoreManager>().GetBalance("coin");
    Open();
    player.Tap(Row("Add 500 coin"));
    player.Tap(Row("Unlock all story levels"));
    EXPECT_EQ(Service<IStoreManager>().GetBalance("coin"), coins + 500);
    EXPECT_TRUE(Service<ILevelManager>().GetMode("story")->GetLevel(2)->IsUnlocked());
}

// There are two commands and three placed rows. The second command lands in B, and C is hidden, so
// the search for row components finds 2.
TEST_F(ConsoleTest, RowsPlacedInTheTemplateAreUsedFirstAndTheSpareOnesHidden) {
    WriteResource("Placed.json", R"({
        "include": "ZV/Prefabs/Console/ConsoleDialog.json",
        "ConsoleDialog": {"_commandViews": ["A", "B", "C"]},
        "children": {"Window": {"children": {"List": {"children": {"Rows": {"children": {
            "A": {"include": "ZV/Prefabs/Console/CommandRow.json"},
            "B": {"include": "ZV/Prefabs/Console/CommandRow.json"},
            "C": {"include": "ZV/Prefabs/Console/CommandRow.json"}}}}}}}}})");
    Start();
    // Opens the menu by a direct call, so neither a burst of taps nor a permitted device is
    // needed.
    AddOpener(R"("_dialogPrefab": "Placed.json")").RequireComponent<ConsoleManagerView>().OpenMenu();
    EXPECT_EQ(Row("Remove ads").Parent()->Name(), "B");
    EXPECT_THAT(Scene::FindComponents<ConsoleCommandView>(), SizeIs(2));
}

}  // namespace
