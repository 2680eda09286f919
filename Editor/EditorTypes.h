#pragma once

namespace Zorvane {

void RegisterEditorTypes();

}  // namespace Zorvane
