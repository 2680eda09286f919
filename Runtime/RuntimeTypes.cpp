#include "Runtime/RuntimeTypes.h"

#include "Runtime/Manager/Data/DataTypes.h"

namespace Zorvane {

void RegisterRuntimeTypes() {
    RegisterDataTypes();
}

}  // namespace Zorvane
