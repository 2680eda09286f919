#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Runtime/Manager/Building/BuildingEntities.h"

namespace Zorvane {

/// Plays a game's hammer effect.
class IBuildingViewAnimator {
public:
    virtual ~IBuildingViewAnimator() = default;

    virtual Engine::Task<> PlayHammerAnimation(Engine::Vector2 position) = 0;
};

/// Spreads hammers over a building's units, one unit after another.
class IBuildingViewManager {
public:
    virtual ~IBuildingViewManager() = default;

    /// Whether the units show their counts.
    virtual bool IsHammerVisible() const = 0;
    virtual void SetIsHammerVisible(bool visible) = 0;

    /// True as soon as the last hammer is given, even while its animation still runs.
    virtual bool IsCompleted() const = 0;

    virtual void Fill(int amount) = 0;
    /// Animates all the units concerned side by side. Calls may overlap.
    virtual Engine::Task<> FillAnimated(int amount) = 0;
};

/// Shows the units that have been begun, and the next one empty.
class BuildingViewManager final : public IBuildingViewManager,
                                  public std::enable_shared_from_this<BuildingViewManager> {
public:
    static void Describe(Engine::TypeBuilder<BuildingViewManager>& type);

    BuildingViewManager(std::shared_ptr<IBuildingViewAnimator> animator, std::vector<Engine::Ref<IBuildingUnit>> items);

    bool IsHammerVisible() const override { return _isHammerVisible; }
    void SetIsHammerVisible(bool visible) override;
    bool IsCompleted() const override { return _currentIndex >= _items.size(); }
    void Fill(int amount) override;
    Engine::Task<> FillAnimated(int amount) override;

    /// Lays all the units out afresh from the total.
    void UpdateState();
    void UpdateHammerVisible();

    /// Hands hammers on from the current unit. When `animated`, the units get them from the tasks added to `actions`.
    void FillInternal(int amount, bool animated, std::vector<Engine::Task<>>& actions);

private:
    /// Counts as many of the hammers as the current unit has room for, and moves on when that fills it.
    int Take(std::int64_t amount);
    Engine::Task<> Animate(Engine::Ref<IBuildingUnit> unit, int amount);

    std::shared_ptr<IBuildingViewAnimator> _animator;
    std::vector<Engine::Ref<IBuildingUnit>> _items;
    bool _isHammerVisible = false;
    std::size_t _currentIndex = 0;   ///< The first unit that is not full.
    std::int64_t _filledHammer = 0;  ///< Hammers.
    int _unitHammer = 0;             ///< Hammers in the current unit, including those still on their way.
};

}  // namespace Zorvane
