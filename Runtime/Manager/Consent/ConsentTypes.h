#pragma once

namespace Zorvane {

void RegisterConsentTypes();

}  // namespace Zorvane
