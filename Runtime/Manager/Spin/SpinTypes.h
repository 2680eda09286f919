#pragma once

namespace Zorvane {

void RegisterSpinTypes();

}  // namespace Zorvane
