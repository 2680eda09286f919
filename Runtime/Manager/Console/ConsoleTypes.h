#pragma once

namespace Zorvane {

void RegisterConsoleTypes();

}  // namespace Zorvane
