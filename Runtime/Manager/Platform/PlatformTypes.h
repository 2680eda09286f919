#pragma once

namespace Zorvane {

void RegisterPlatformTypes();

}  // namespace Zorvane
