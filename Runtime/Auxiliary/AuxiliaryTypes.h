#pragma once

namespace Zorvane {

void RegisterAuxiliaryTypes();

}  // namespace Zorvane
