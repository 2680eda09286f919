#pragma once

namespace Services {

/// A moment in the life of a scene object.
enum class ESceneObjectState { Created, Enabled, FirstFrame, Disabled, Destroyed };

}  // namespace Services
