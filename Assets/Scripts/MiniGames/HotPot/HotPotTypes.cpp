/*
 * Registers the hot pot's controller with the engine's type registry.
 */
#include "Assets/Scripts/MiniGames/HotPot/HotPotTypes.h"

#include "Assets/Scripts/MiniGames/HotPot/HotpotController.h"

void RegisterHotPotTypes() {
    Engine::Type::Register<HotpotController>();
}
