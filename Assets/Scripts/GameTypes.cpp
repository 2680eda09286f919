#include "Assets/Scripts/GameTypes.h"

#include "Engine/EngineTypes.h"
#include "Runtime/RuntimeTypes.h"

void RegisterGameTypes() {
    Engine::RegisterEngineTypes();
    Zorvane::RegisterRuntimeTypes();
}
