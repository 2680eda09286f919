#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Task.h"
#include "Engine/Core/Type.h"
#include "Runtime/Manager/Level/ILevel.h"

namespace Zorvane {

/// A series of levels, such as "story".
class ILevelMode {
public:
    virtual ~ILevelMode() = default;

    virtual std::string Id() const = 0;
    virtual bool IsUnlocked() const = 0;

    /// The last valid level index.
    virtual int MaxLevel() const = 0;

    /// The levels with an index below this are unlocked.
    virtual int UnlockedLevels() const = 0;

    virtual void Unlock() = 0;

    /// Throws for an index that the mode has no configuration for.
    virtual std::shared_ptr<ILevel> GetLevel(int level) const = 0;

    /// Unlocks that level and all before it.
    virtual void UnlockLevel(int level) = 0;
};

/// The saved progress through the levels of each mode.
class ILevelManager {
public:
    virtual ~ILevelManager() = default;

    virtual Engine::Task<> Initialize() = 0;

    /// Throws for a mode that is not configured.
    virtual std::shared_ptr<ILevelMode> GetMode(const std::string& mode) const = 0;
};

namespace LevelManagerExtensions {

inline std::shared_ptr<ILevel> GetLevel(const ILevelManager& manager, const std::string& mode, int level) {
    return manager.GetMode(mode)->GetLevel(level);
}

inline void CompleteLevel(ILevelManager& manager, const std::string& mode, int level, int stars, int scores) {
    GetLevel(manager, mode, level)->Complete(stars, scores);
}

/// Throws when the level's configuration is no `T`.
template <class T>
std::shared_ptr<T> GetLevelConfig(const ILevelManager& manager, const std::string& mode, int level) {
    return Engine::Instance(GetLevel(manager, mode, level)->Config()).As<T>();
}

}  // namespace LevelManagerExtensions
}  // namespace Zorvane
