/*
 * Prepares and starts the game for a test, and reads the shipped level list straight from disk.
 * Launch restarts the engine and waits through the splash screen; OpenLevel first puts its own
 * file in place of level 1 and then goes the same way. Both leave `player` ready to act on an
 * uncovered screen.
 */
#include "Tests/Support/Game/GameTest.h"

#include <nlohmann/json.hpp>

#include "Assets/Scripts/GameTypes.h"
#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Level/Core/Settings.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/TemporaryFolder.h"

using namespace Engine;

Json GameTest::ShippedLevelList() {
    // The path comes from the running executable, so the working directory does not matter.
    const auto resources = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Resources";
    return ParseJson(ReadFile(resources / "Config/LevelList.json"));
}

std::vector<std::string> GameTest::ShippedLevelNames() {
    const Json list = ShippedLevelList();
    std::vector<std::string> names;
    for (const Json& entry : list.at("gameList")) {
        // This must derive names as GamePlayer::LevelName does, or the names listed here would not
        // match those used to find levels and solvers.
        names.push_back(std::filesystem::path(entry.at("path").get<std::string>()).parent_path().filename());
    }
    return names;
}

std::vector<std::string> GameTest::BuildingUnderTheScreen(const std::vector<Drawn>& drawn) {
    if (Engine::Scene::Name() != "BuildingScene") {
        return {};
    }
    return UnderACanvas(drawn, [](const Drawn& shown) {
        const std::string_view name = shown.name;
        return name.starts_with("Site/") && (name.ends_with("/Built") || name.ends_with("/Ghost") ||
                                             name.find("/Bubble/") != std::string_view::npos);
    });
}

GameTest::GameTest() {
    RegisterGameTypes();
}

void GameTest::Launch() {
    player.Release();
    Restart();
    // This flag is static, so it is set explicitly before the first scene loads rather than left
    // at whatever an earlier run gave it.
    Settings::isPaused = false;
    Scene::Load("SplashScene");
    player.WaitForLaunch();
}

SceneObject& GameTest::OpenLevel(std::string_view json, bool canBeWon) {
    // The file has to be written before Launch, which is what loads the level.
    WriteResource("Levels/" + GamePlayer::LevelName(1) + "/Level.json", json);
    Launch();
    LevelView& view = LevelView::Current();
    if (!canBeWon) {
        view.AddCheckResult(view, [] { return EResult::NotSet; });
    }
    return view.Owner().Child(0);
}
