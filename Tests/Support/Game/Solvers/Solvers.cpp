/*
 * Looks up the solver for a level in a table that is built afresh for each call, and offers the
 * solvers a shared test of whether an object awaits the player.
 */
#include "Tests/Support/Game/Solvers/Solvers.h"

#include <stdexcept>

#include "Assets/Scripts/Level/Entities/BaseEntity.h"

namespace {

void AddAll(Solvers& solvers) {
    AddPointerSolvers(solvers);
    AddCleaningSolvers(solvers);
    AddTouchSolvers(solvers);
    AddSkillSolvers(solvers);
    AddSmallGameSolvers(solvers);
    AddTriggerSolvers(solvers);
    AddArcadeSolvers(solvers);
}

}  // namespace

bool IsReady(std::string_view name) {
    const Engine::SceneObject* object = Player::Find(name);
    return object && object->RequireComponent<BaseEntity>().IsReady();
}

Solver FindSolver(const std::string& level) {
    Solvers solvers;
    AddAll(solvers);
    // Checked first, because indexing a missing key would insert an empty function that throws
    // only when called.
    if (!solvers.contains(level)) {
        throw std::invalid_argument("There is no solver for " + level);
    }
    return solvers[level];
}
