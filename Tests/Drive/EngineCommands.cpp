/*
 * Binds script words to the player's general actions and prints facts about the running scene.
 * Each handler reads its arguments from the line and passes them on to the player. The handlers
 * hold references into the Drive, so it must outlive every run of its script.
 */
#include <nlohmann/json.hpp>

#include <iostream>

#include "Engine/Core/Screen.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Drive/Commands.h"

using namespace Engine;

namespace {

int CountObjects(const std::vector<SceneObject*>& objects) {
    int count = 0;
    for (const SceneObject* object : objects) {
        // Counts the object itself and then its whole subtree: a root with two childless children
        // gives 3.
        count += 1 + CountObjects(object->Children());
    }
    return count;
}

void PrintStats(const Drive& drive) {
    Json line{{"scene", Scene::Name()}};
    for (const auto& add : drive.stats) {
        add(line);
    }
    // Set after the added members, so these two win if a callback used the same key.
    line["objects"] = CountObjects(Scene::Roots());
    line["exceptions"] = drive.exceptions;
    std::cout << line.dump() << '\n' << std::flush;
}

}  // namespace

void AddEngineCommands(Drive& drive) {
    Script& script = drive.script;
    Player& player = drive.player;

    script.Add("wait", [&](Arguments& arguments) { player.Wait(arguments.Seconds()); });
    script.Add("until", [&](Arguments& arguments) {
        // Read in a statement of its own, because C++ does not fix the order in which call
        // arguments are evaluated and the name comes before the seconds.
        const std::string name = arguments.Word();
        player.WaitFor(name, arguments.Seconds(30));
    });
    script.Add("tap", [&](Arguments& arguments) { player.Tap(arguments.NextTarget()); });
    script.Add("press", [&](Arguments& arguments) { player.Press(arguments.NextTarget()); });
    script.Add("move", [&](Arguments& arguments) {
        const Target target = arguments.NextTarget();
        player.MoveTo(target, arguments.Seconds());
    });
    script.Add("release", [&](Arguments&) { player.Release(); });
    script.Add("type", [&](Arguments& arguments) { player.Type(arguments.Rest()); });
    // Moves the seed on, so a second monkey in the same run plays differently: seeds 1, then 2.
    script.Add("monkey", [&](Arguments& arguments) { player.Monkey(arguments.Seconds(), drive.seed++); });
    script.Add("background", [&](Arguments&) { player.Background(); });
    script.Add("foreground", [&](Arguments&) { player.Foreground(); });
    script.Add("shot", [](Arguments& arguments) { Player::Screenshot(arguments.Rest()); });
    script.Add("where", [](Arguments& arguments) {
        const Vector2Int point = arguments.NextTarget().ScreenPoint();
        // Flips y to count from the top, as targets are written in a script: on a screen 1280
        // high, 1000 prints as 280.
        std::cout << point.x << ',' << Screen::Current().size.y - point.y << '\n' << std::flush;
    });
    script.Add("stats", [&](Arguments&) { PrintStats(drive); });
}
