#include "Tests/Support/Game/GameTest.h"

#include "Assets/Scripts/GameTypes.h"
#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Level/Core/Settings.h"
#include "Engine/Scene/Scene.h"

using namespace Engine;

GameTest::GameTest() {
    RegisterGameTypes();
}

void GameTest::Launch() {
    player.Release();
    Restart();
    Settings::isPaused = false;
    Scene::Load("SplashScene");
    player.WaitForLaunch();
}

SceneObject& GameTest::OpenLevel(std::string_view json, bool canBeWon) {
    WriteResource("Levels/" + GamePlayer::LevelName(1) + "/Level.json", json);
    Launch();
    LevelView& view = LevelView::Current();
    if (!canBeWon) {
        view.AddCheckResult(view, [] { return EResult::NotSet; });
    }
    return view.Owner().Child(0);
}
