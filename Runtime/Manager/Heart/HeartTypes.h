#pragma once

namespace Zorvane {

void RegisterHeartTypes();

}  // namespace Zorvane
