#pragma once

namespace Zorvane {

void RegisterMapTypes();

}  // namespace Zorvane
