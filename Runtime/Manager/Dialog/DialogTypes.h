#pragma once

namespace Zorvane {

void RegisterDialogTypes();

}  // namespace Zorvane
