#pragma once

namespace Zorvane {

/// Lets content files name the framework's components and assets.
void RegisterRuntimeTypes();

}  // namespace Zorvane
