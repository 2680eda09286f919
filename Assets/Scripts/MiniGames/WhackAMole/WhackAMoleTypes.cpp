/*
 * Registers the three whack-a-mole types with the engine's type system in a single call.
 */
#include "Assets/Scripts/MiniGames/WhackAMole/WhackAMoleTypes.h"

#include "Assets/Scripts/MiniGames/WhackAMole/HoleMoleDozuz.h"
#include "Assets/Scripts/MiniGames/WhackAMole/MoleDozuzGameManager.h"
#include "Assets/Scripts/MiniGames/WhackAMole/Moleling.h"

void RegisterWhackAMoleTypes() {
    Engine::Type::Register<HoleMoleDozuz, MoleDozuzGameManager, Moleling>();
}
