#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Editor/PlayLog/PlayTrackerNode.h"

namespace Zorvane::Internal {

/// The step codes of one play, two characters each.
using PlayCodes = std::vector<std::string>;

/// The tree of the plays' beginnings. With `uniqueNodes`, nodes that are reached by the same codes in another order
/// keep their own counts but share one continuation.
std::shared_ptr<IPlayTrackerNode> BuildPlayTree(const std::vector<PlayCodes>& plays, bool uniqueNodes);

}  // namespace Zorvane::Internal
