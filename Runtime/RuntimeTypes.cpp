#include "Runtime/RuntimeTypes.h"

#include "Runtime/Manager/Data/DataTypes.h"
#include "Runtime/Map/MapTypes.h"

namespace Zorvane {

void RegisterRuntimeTypes() {
    RegisterMapTypes();
    RegisterDataTypes();
}

}  // namespace Zorvane
