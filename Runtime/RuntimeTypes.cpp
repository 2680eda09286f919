#include "Runtime/RuntimeTypes.h"

namespace Zorvane {

void RegisterRuntimeTypes() {}

}  // namespace Zorvane
