#pragma once

namespace Zorvane {

void RegisterWidgetsTypes();

}  // namespace Zorvane
