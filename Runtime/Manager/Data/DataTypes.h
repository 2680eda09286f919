#pragma once

namespace Zorvane {

void RegisterDataTypes();

}  // namespace Zorvane
