#pragma once

namespace Zorvane {

void RegisterBuildingTypes();

}  // namespace Zorvane
