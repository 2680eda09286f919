#pragma once

namespace Zorvane {

void RegisterDailyRewardTypes();

}  // namespace Zorvane
