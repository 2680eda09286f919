#include <nlohmann/json.hpp>

#include "Assets/Scripts/Level/Screen/LevelScene.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/WorldText.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/Game/GameTest.h"

using namespace Engine;

namespace {

/// Read without the engine, which is not running yet when the tests are listed.
std::vector<std::string> ListedLevels() {
    const auto resources = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Resources";
    const Json list = ParseJson(ReadFile(resources / "Config/LevelList.json"));
    std::vector<std::string> names;
    for (const Json& entry : list.at("gameList")) {
        names.push_back(std::filesystem::path(entry.at("path").get<std::string>()).parent_path().filename());
    }
    return names;
}

class EveryLevelTest : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryLevelTest, IsWonByPointerInTimeAgainAndAgain) {
    constexpr Vector2Int Phone{720, 1680};
    constexpr Vector2Int Tablet{768, 1024};
    for (std::uint32_t seed = 0; const Vector2Int screen : {Phone, Tablet}) {
        Options().screenSize = screen;
        Launch();
        for (int play = 0; play < 2; ++play) {
            SCOPED_TRACE(fmt::format("{}x{}, seed {}", screen.x, screen.y, ++seed));
            Random::Seed(seed);
            player.GoToLevel(GetParam());
            ASSERT_NO_THROW(player.Solve());
            EXPECT_GT(Get<LevelScene>("LevelScene").TimeLeft(), 0);
        }
    }
    EXPECT_THAT(Logged(LogLevel::Error), testing::IsEmpty());
}

TEST_P(EveryLevelTest, ShowsItsGoalAndIsNotWonByDoingNothing) {
    Launch();
    player.GoToLevel(GetParam());
    const auto texts = Scene::FindComponents<WorldText>();
    EXPECT_TRUE(std::ranges::any_of(texts, [](const WorldText* text) { return text->Text().size() > 5; }));

    // Looked for once a second, because this runs through the whole countdown.
    for (int second = 0; second < 300 && !GamePlayer::HasWon() && !Player::Find("ReviveDialog"); ++second) {
        Advance(1);
    }
    EXPECT_FALSE(GamePlayer::HasWon());
    EXPECT_TRUE(Player::Find("ReviveDialog"));
}

INSTANTIATE_TEST_SUITE_P(Listed, EveryLevelTest, testing::ValuesIn(ListedLevels()),
                         [](const auto& level) { return level.param; });

}  // namespace
