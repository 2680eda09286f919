#pragma once

namespace Zorvane {

void RegisterInventoryTypes();

}  // namespace Zorvane
