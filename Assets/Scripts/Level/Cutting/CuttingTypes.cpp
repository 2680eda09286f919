/*
 * Registers `FlashCut` and `Knife` as engine types in a single call.
 */
#include "Assets/Scripts/Level/Cutting/CuttingTypes.h"

#include "Assets/Scripts/Level/Cutting/FlashCut.h"
#include "Assets/Scripts/Level/Cutting/Knife.h"

void RegisterCuttingTypes() {
    Engine::Type::Register<FlashCut, Knife>();
}
