#pragma once

namespace Engine {

void RegisterSkeletonTypes();

}  // namespace Engine
