#pragma once

namespace Zorvane {

void RegisterCanvasTypes();

}  // namespace Zorvane
