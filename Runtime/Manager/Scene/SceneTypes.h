#pragma once

namespace Zorvane {

void RegisterSceneTypes();

}  // namespace Zorvane
