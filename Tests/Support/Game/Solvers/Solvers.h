#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "Tests/Support/Game/GamePlayer.h"

/// Plays one level as a person would: it may look at the scene, and acts only through the pointer. It may return as
/// soon as it has done all that the level asks; the wait for the win is not its job.
using Solver = std::function<void(GamePlayer&)>;

/// By the name of the level's folder.
using Solvers = std::map<std::string, Solver>;

/// Whether an object of that name is shown and its entity still waits for the player.
bool IsReady(std::string_view name);

/// Throws for a level that has none.
Solver FindSolver(const std::string& level);

// One for each file in this folder.
void AddCleaningSolvers(Solvers& solvers);
void AddTouchSolvers(Solvers& solvers);
void AddPointerSolvers(Solvers& solvers);
void AddSkillSolvers(Solvers& solvers);
void AddSmallGameSolvers(Solvers& solvers);
void AddTriggerSolvers(Solvers& solvers);
void AddArcadeSolvers(Solvers& solvers);
