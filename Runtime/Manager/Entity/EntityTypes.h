#pragma once

namespace Zorvane {

void RegisterEntityTypes();

}  // namespace Zorvane
