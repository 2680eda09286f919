#pragma once

#include <functional>
#include <vector>

#include "Engine/Content/Json.h"
#include "Tests/Drive/Script.h"
#include "Tests/Support/Game/GamePlayer.h"

/// What the commands of one run share.
struct Drive {
    GamePlayer player;
    Script script;
    std::uint32_t seed = 1;
    int exceptions = 0;  ///< Logged so far.
    /// Each adds its members to the line that `stats` prints.
    std::vector<std::function<void(Engine::Json&)>> stats;
};

/// The commands that know nothing of the game: waiting, the finger, the keyboard, pausing, `shot`, `stats`, and
/// `where`, which prints a target's place.
void AddEngineCommands(Drive& drive);

/// `ads`, `level` (by number or name), `solve` (with a folder, on film), and `click`, which waits for its button.
void AddGameCommands(Drive& drive);
