#pragma once

namespace Zorvane {

void RegisterLevelTypes();

}  // namespace Zorvane
