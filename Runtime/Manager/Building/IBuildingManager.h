#pragma once

namespace Zorvane {

/// Spends hammers on the current building.
class IBuildingManager {
public:
    virtual ~IBuildingManager() = default;

    /// The hammers left to spend, and those already in the current building.
    virtual int Hammer() const = 0;
    virtual int FilledHammer() const = 0;

    /// Does not check that there are that many.
    virtual void Fill(int hammer) = 0;
    /// Starts on the next building. The hammers stay spent.
    virtual void Complete() = 0;
};

}  // namespace Zorvane
