#pragma once

#include <memory>
#include <vector>

#include "Runtime/Manager/Item/IItemBundle.h"

namespace Zorvane {

class IEntityConfig;
class ITileManager;

/// What a level is played with.
class ILevelConfig {
public:
    virtual ~ILevelConfig() = default;

    /// Seconds.
    virtual float TimeLimit() const = 0;
    virtual bool IsHardLevel() const = 0;

    /// What completing the level pays. Remote data can make the list any length.
    virtual ItemBundles Rewards() const = 0;

    virtual std::shared_ptr<ITileManager> TileManager() const = 0;
    virtual std::vector<std::shared_ptr<IEntityConfig>> EntityConfigs() const = 0;
};

}  // namespace Zorvane
