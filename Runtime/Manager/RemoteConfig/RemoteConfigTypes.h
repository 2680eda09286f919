#pragma once

namespace Zorvane {

void RegisterRemoteConfigTypes();

}  // namespace Zorvane
