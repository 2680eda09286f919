#pragma once

namespace Zorvane {

void RegisterItemTypes();

}  // namespace Zorvane
