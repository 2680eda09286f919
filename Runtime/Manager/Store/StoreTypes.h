#pragma once

namespace Zorvane {

void RegisterStoreTypes();

}  // namespace Zorvane
