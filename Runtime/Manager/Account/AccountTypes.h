#pragma once

namespace Zorvane {

void RegisterAccountTypes();

}  // namespace Zorvane
