#include "Assets/Scripts/GameTypes.h"

#include "Assets/Scripts/Services/Audio.h"
#include "Engine/EngineTypes.h"
#include "Runtime/Manager/Audio/AudioId.h"
#include "Runtime/RuntimeTypes.h"

void RegisterGameTypes() {
    Engine::RegisterEngineTypes();
    Zorvane::RegisterRuntimeTypes();
    Zorvane::AudioIdType::Register<Audio>();
}
