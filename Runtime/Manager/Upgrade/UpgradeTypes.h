#pragma once

namespace Zorvane {

void RegisterUpgradeTypes();

}  // namespace Zorvane
