/*
 * Registers the slipper type of its mini-game with the engine.
 */
#include "Assets/Scripts/MiniGames/Slippers/SlippersTypes.h"

#include "Assets/Scripts/MiniGames/Slippers/Dep.h"

void RegisterSlippersTypes() {
    Engine::Type::Register<GameXepDep::Dep>();
}
