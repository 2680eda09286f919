#pragma once

namespace Zorvane {

void RegisterAnimationTypes();

}  // namespace Zorvane
