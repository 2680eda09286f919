/*
 * Registers the game's own service component with the engine's type system.
 */
#include "Assets/Scripts/Services/ServiceTypes.h"

#include "Assets/Scripts/Services/DontDestroyObject.h"

void RegisterServiceTypes() {
    Engine::Type::Register<Services::DontDestroyObject>();
}
