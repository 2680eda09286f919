#pragma once

namespace Zorvane {

void RegisterAdsTypes();

}  // namespace Zorvane
