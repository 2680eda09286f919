#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Manager/Level/ILevelConfig.h"

namespace Zorvane {

/// The configurations among which remote configuration picks for one level. The first is the default.
using LevelVariants = std::vector<std::shared_ptr<ILevelConfig>>;

/// The levels of one mode.
class ILevelModeConfig {
public:
    virtual ~ILevelModeConfig() = default;

    virtual std::string Mode() const = 0;
    /// How many levels are open from the first start.
    virtual int UnlockedLevels() const = 0;
    /// The last valid level index.
    virtual int MaxLevel() const = 0;
    virtual LevelVariants GetLevelConfigs(int level) const = 0;
};

class ILevelManagerConfig {
public:
    virtual ~ILevelManagerConfig() = default;

    virtual std::vector<std::shared_ptr<ILevelModeConfig>> Modes() const = 0;
};

}  // namespace Zorvane
