#pragma once

namespace Zorvane {

void RegisterLogTypes();

}  // namespace Zorvane
