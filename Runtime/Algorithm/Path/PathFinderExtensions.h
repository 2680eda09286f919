#pragma once

#include <memory>

#include "Runtime/Algorithm/Path/IPathFinder.h"
#include "Runtime/Algorithm/PathUtils.h"

namespace Zorvane::PathFinderExtensions {

/// Wraps the finder in a `SplitPathFinder`.
std::shared_ptr<IPathFinder> Split(std::shared_ptr<IPathFinder> finder, float maxDistance, int maxPoints);

/// Searches, and traces each destination.
std::vector<PathTrace> Find(IPathFinder& finder, Engine::Vector2 source,
                            std::span<const Engine::Vector2Int> destinations);

/// The same for the cells nearest to points, with each trace trimmed and measured by `PathUtils::NormalizePath`.
std::vector<std::optional<Path>> Find(IPathFinder& finder, Engine::Vector2 source,
                                      std::span<const Engine::Vector2> destinations);

PathTrace FindSingle(IPathFinder& finder, Engine::Vector2Int source, Engine::Vector2Int destination);
std::optional<Path> FindSingle(IPathFinder& finder, Engine::Vector2 source, Engine::Vector2 destination);

}  // namespace Zorvane::PathFinderExtensions
