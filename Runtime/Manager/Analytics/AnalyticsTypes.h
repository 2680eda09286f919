#pragma once

namespace Zorvane {

void RegisterAnalyticsTypes();

}  // namespace Zorvane
