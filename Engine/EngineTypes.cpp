#include "Engine/EngineTypes.h"

namespace Engine {

void RegisterEngineTypes() {}

}  // namespace Engine
