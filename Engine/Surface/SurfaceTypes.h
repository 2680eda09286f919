#pragma once

namespace Engine {

void RegisterSurfaceTypes();

}  // namespace Engine
