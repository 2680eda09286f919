/*
 * Registers the milk bottle and the mask with the engine's type registry.
 */
#include "Assets/Scripts/MiniGames/Milking/MilkingTypes.h"

#include "Assets/Scripts/MiniGames/Milking/Milking.h"

void RegisterMilkingTypes() {
    Engine::Type::Register<GameVacSuaBo::BinhSua, GameVacSuaBo::ControlMask>();
}
