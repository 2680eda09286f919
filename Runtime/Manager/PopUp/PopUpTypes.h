#pragma once

namespace Zorvane {

void RegisterPopUpTypes();

}  // namespace Zorvane
