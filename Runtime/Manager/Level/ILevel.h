#pragma once

#include <memory>
#include <string>

#include "Runtime/Manager/Level/ILevelConfig.h"

namespace Zorvane {

/// A view of one level's progress: however long it is kept, it shows the current state.
class ILevel {
public:
    virtual ~ILevel() = default;

    /// Counted from 0.
    virtual int Index() const = 0;
    virtual std::string Mode() const = 0;
    virtual bool IsUnlocked() const = 0;

    /// The best so far, each on its own.
    virtual int Stars() const = 0;
    virtual int Scores() const = 0;
    virtual bool IsCompleted() const = 0;

    /// Chosen anew at each call, because remote configuration may pick a variant or replace it. Never null.
    virtual std::shared_ptr<ILevelConfig> Config() const = 0;

    /// Records one completion, and unlocks the next level and all before it.
    virtual void Complete(int stars, int scores) = 0;
};

}  // namespace Zorvane
