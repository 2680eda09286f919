#pragma once

namespace Zorvane {

void RegisterItemViewTypes();

}  // namespace Zorvane
