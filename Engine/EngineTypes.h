#pragma once

namespace Engine {

/// Lets content files name the engine's components and assets.
void RegisterEngineTypes();

}  // namespace Engine
