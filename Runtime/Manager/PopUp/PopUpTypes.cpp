#include "Runtime/Manager/PopUp/PopUpTypes.h"

#include "Runtime/Manager/PopUp/PopUpManager.h"

namespace Zorvane {

void RegisterPopUpTypes() {
    Engine::Type::Register<PopUp, Internal::ScriptablePopUpManagerConfig>();
}

}  // namespace Zorvane
