/*
 * Binds script words to actions of the game itself and adds the game's figures to the stats line.
 * Handlers turn words into the player's types, such as an ads mode or a level number, and leave
 * the play to the player. Filming works through a watcher that is set for the length of one solve.
 */
#include <nlohmann/json.hpp>

#include "Assets/Scripts/Level/Core/Constants.h"
#include "Assets/Scripts/Level/Core/GameConfigs.h"
#include "Engine/Core/Parse.h"
#include "Engine/Core/ScopeExit.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Manager/Store/IStoreManager.h"
#include "Tests/Drive/Commands.h"

using namespace Engine;

namespace {

GamePlayer::Ads ReadAds(const std::string& word) {
    for (const EnumMember& member : EnumMembers<GamePlayer::Ads>()) {
        // Only the member's name is lowered, so the word in the script must be in lower case
        // already.
        if (Parse::ToLower(member.name) == word) {
            return static_cast<GamePlayer::Ads>(member.value);
        }
    }
    throw std::invalid_argument("Expected reward, close or manual");
}

/// Writes a picture of each second of the play.
void SolveOnFilm(GamePlayer& player, const std::filesystem::path& folder) {
    constexpr int FramesPerPicture = 60;
    std::filesystem::create_directories(folder);
    // Frames 0, 60 and 120 give 000.png, 001.png and 002.png. The counter is already one higher
    // when the name is built, which the whole division hides.
    player.SetWatcher([folder, frame = 0]() mutable {
        if (frame++ % FramesPerPicture == 0) {
            Player::Screenshot(folder / fmt::format("{:03}.png", frame / FramesPerPicture));
        }
    });
    // Takes the watcher off even when Solve throws, so later commands are not filmed.
    const ScopeExit stop([&] { player.SetWatcher({}); });
    player.Solve();
}

void AddGameStats(Json& line) {
    // Without a registered store there is no balance to ask for, and the items are then reported
    // as 0.
    const bool started = static_cast<bool>(Zorvane::ServiceLocator::Instance().TryResolve<Zorvane::IStoreManager>());
    line["level"] = GamePlayer::CurrentLevel();
    line["levels"] = Resources::Load<GameConfigs>("Config/LevelList")->Count();
    for (const char* item : {StoreItemId::Coin, StoreItemId::Hammer}) {
        line[item] = started ? GamePlayer::Balance(item) : 0;
    }
}

}  // namespace

void AddGameCommands(Drive& drive) {
    GamePlayer& player = drive.player;
    drive.script.Add("ads", [&](Arguments& arguments) { player.SetAds(ReadAds(arguments.Word())); });
    drive.script.Add("click", [&](Arguments& arguments) { player.Click(arguments.Word()); });
    drive.script.Add("level", [&](Arguments& arguments) {
        const std::string level = arguments.Word();
        // A word that parses as a number is taken as the level's number, and anything else as its
        // name.
        const auto number = Parse::Number<int>(level);
        number ? player.GoToLevel(*number) : player.GoToLevel(level);
    });
    drive.script.Add("solve", [&](Arguments& arguments) {
        arguments.IsEmpty() ? player.Solve() : SolveOnFilm(player, arguments.Rest());
    });
    drive.stats.emplace_back(AddGameStats);
}
