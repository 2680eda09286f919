#include "Runtime/Auxiliary/AuxiliaryTypes.h"

#include "Runtime/Auxiliary/JoystickView.h"

namespace Zorvane {

void RegisterAuxiliaryTypes() {
    Engine::Type::Register<JoystickView>();
}

}  // namespace Zorvane
