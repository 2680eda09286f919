#pragma once

namespace Zorvane {

void RegisterBackgroundTypes();

}  // namespace Zorvane
