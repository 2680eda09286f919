#pragma once

namespace Zorvane {

void RegisterServiceListTypes();

}  // namespace Zorvane
