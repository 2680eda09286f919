/*
 * Holds the ordered level list and answers, per level number, which template, sprites, time and
 * music that level uses. Lookups by level number go through `Entry`, which wraps the number round
 * the list, so the list must not be empty. Enabling the asset registers it with the service
 * locator, which is where a single `Game` finds the list when a designer moves or swaps it. The
 * reordering calls count positions from 1 and renumber the entries afterwards.
 */
#include "Assets/Scripts/Level/Core/GameConfigs.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Component.h"
#include "Runtime/Core/ServiceLocator.h"

using namespace Engine;
using Zorvane::ServiceLocator;

namespace {

// Null has two causes: the literal path "null", which is logged, and a path with no resource
// behind it, which is not. `LevelView::AddGame` treats both as a missing template.
const SceneObject* LoadTemplate(const std::string& path) {
    if (path == "null") {
        Log::Error("Path is null!");
        return nullptr;
    }
    return Resources::Exists(path) ? &Resources::LoadTemplate(path) : nullptr;
}

// Finds the entry by comparing every field, so of two equal entries the first is meant. An entry
// that is not in the list gives the count plus 1, which `SwapLevel` rejects through `at`.
int PositionIn(const GameConfigs& configs, const Game& game) {
    return static_cast<int>(std::ranges::find(configs.GameList(), game) - configs.GameList().begin()) + 1;
}

}  // namespace

void Game::Describe(TypeBuilder<Game>& type) {
    type.Field("index", &Game::index)
        .Field("isLock", &Game::isLock)
        .Field("icon", &Game::icon)
        .Field("path", &Game::path)
        .Field("background", &Game::background)
        .Field("hint", &Game::hint)
        .Field("levelTime", &Game::levelTime)
        .Field("typeBackground", &Game::typeBackground)
        .Field("backgroundAudio", &Game::backgroundAudio)
        .Validate(&Game::Validate);
}

void Game::Validate() const {
    // Written as a negated range test so that NaN, which fails every comparison, is rejected too.
    if (!(levelTime > 0 && levelTime <= LongestTime)) {
        throw std::invalid_argument(
            fmt::format("levelTime must be above 0 and at most {} seconds, which the clock shows as 99:59, not {}",
                        LongestTime, levelTime));
    }
}

void Game::MoveTo(int indexTo) const {
    auto& configs = ServiceLocator::Instance().Resolve<GameConfigs>();
    configs.MoveLevelIndexTo(PositionIn(configs, *this), indexTo);
}

void Game::SwapWith(int swapIndex) const {
    auto& configs = ServiceLocator::Instance().Resolve<GameConfigs>();
    configs.SwapLevel(PositionIn(configs, *this), swapIndex);
}

void GameConfigs::Describe(TypeBuilder<GameConfigs>& type) {
    type.Base<Asset>()
        .Field("defaultIcon", &GameConfigs::defaultIcon)
        .Field("gameList", &GameConfigs::gameList)
        .Validate(&GameConfigs::Validate);
}

void GameConfigs::Validate() const {
    // `GetIndex` takes the level number modulo the count, so an empty list would divide by zero.
    if (gameList.empty()) {
        throw std::invalid_argument("the level list must not be empty");
    }
}

const std::shared_ptr<Sprite>& GameConfigs::GetIcon(int level) const {
    return Entry(level).icon ? Entry(level).icon : defaultIcon;
}

const SceneObject* GameConfigs::GetLevelTemplate(int level) const {
    return LoadTemplate(Entry(level).path);
}

const SceneObject* GameConfigs::GetLevelTemplate(std::string_view name) const {
    // Matches by suffix, so a short name can hit an earlier entry: "1" also fits a path ending in
    // "Level11".
    const auto found = std::ranges::find_if(gameList, [name](const Game& game) { return game.path.ends_with(name); });
    return found == gameList.end() ? nullptr : LoadTemplate(found->path);
}

void GameConfigs::ProvideService() {
    ServiceLocator::Instance().Provide(*this);
    Log::Info("Provide {} to Global ServiceLocator", Name());
}

void GameConfigs::UpdateIndex() {
    for (int position = 0; Game & game : gameList) {
        game = SetIndex(game, ++position);
    }
}

void GameConfigs::MoveLevelIndexTo(int gameIndex, int toIndex) {
    // Walks the entry to its target by swapping neighbours, so the entries in between keep their
    // order. Moving 2 to 4 in A B C D gives A C B D, then A C D B.
    for (int position = gameIndex; position != toIndex;) {
        const int next = position < toIndex ? position + 1 : position - 1;
        SwapLevel(std::exchange(position, next), next);
    }
    // Needed when both positions are equal: no swap has run then, and the numbers are still
    // refreshed.
    UpdateIndex();
}

void GameConfigs::SwapLevel(int levelOne, int levelTwo) {
    // Both `at` calls check their position before anything is swapped, so a bad one throws and
    // leaves the list as it was.
    std::swap(gameList.at(levelOne - 1LL), gameList.at(levelTwo - 1LL));
    UpdateIndex();
}

void GameConfigs::SetLockGame(bool isLock) {
    for (Game& game : gameList) {
        game.isLock = isLock;
    }
}

void GameConfigs::SetTime(std::string_view levels, int time) {
    for (Game& game : gameList) {
        if (levels.empty() && !game.isLock) {
            game = SetTime(game, static_cast<float>(time));
        }
    }
    // With empty `levels` this loop finds nothing. Positions named here are set even when the
    // entry is locked.
    std::istringstream parts{std::string(levels)};
    for (std::string part; std::getline(parts >> std::ws, part, ',');) {
        std::size_t position = 0;
        const char* end = part.data() + part.size();
        // The whole part must be a number that fits. In "0, 2,x" entries 0 and 2 are set and "x"
        // is skipped; "2 " is skipped as well, because only leading spaces are dropped.
        if (std::from_chars(part.data(), end, position) == std::from_chars_result{end, {}} &&
            position < gameList.size()) {
            gameList[position] = SetTime(gameList[position], static_cast<float>(time));
        }
    }
}

Game GameConfigs::SetTime(Game game, float time) {
    game.levelTime = time;
    return game;
}

Game GameConfigs::SetIndex(Game game, int index) {
    game.index = index;
    return game;
}
