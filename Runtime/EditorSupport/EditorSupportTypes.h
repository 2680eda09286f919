#pragma once

namespace Zorvane {

/// The components of the tooling's templates, which lie among the game's resources.
void RegisterEditorSupportTypes();

}  // namespace Zorvane
