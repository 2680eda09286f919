#pragma once

namespace Zorvane {

void RegisterLeaderboardTypes();

}  // namespace Zorvane
