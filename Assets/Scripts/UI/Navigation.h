#pragma once

#include "Engine/Core/Task.h"

namespace App {
class BuildingConfig;
}

/// The ways from one screen to another, behind the transition dialog. Each clears the pause flag when it has arrived.
namespace Navigation {

/// Claims the one way out of the current screen. False when another press has already done so, and then this press
/// must be ignored. The claim ends with the screen, or when a load fails.
[[nodiscard]] bool TryBegin();
bool HasBegun();

/// Plays `UserTempData::LevelPlaying`.
Engine::Task<> ToLevel();
Engine::Task<> ToMenu();

/// `nextLevel` is where the building scene's next button leads; -1 is the menu.
Engine::Task<> ToBuilding(int nextLevel);
/// The building scene on that area, with `usedHammer` of it built. Its next button leads to the menu.
Engine::Task<> ToArea(const App::BuildingConfig& config, int hasHammer, int usedHammer);

}  // namespace Navigation
