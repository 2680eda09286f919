#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Task.h"
#include "Runtime/Core/ObserverManager.h"

namespace Zorvane {
class IEntityManager;
}

namespace App {

class BuildingItem;

struct BuildingObserver {
    /// From every hammer that lands on a complete building, so possibly more than once.
    std::function<void()> OnCompleted;
    /// The moment hammers are placed, before they fly.
    std::function<void(int hammers)> OnFilled;
};

/// Shares out the hammers of one loaded building over its parts, strictly in their order.
class IBuildingManager : public Zorvane::IObserverManager<BuildingObserver> {
public:
    /// Hammers that are still in the air count.
    virtual bool IsCompleted() const = 0;
    /// Several may run at once: each takes its room in a part before its hammer flies.
    virtual Engine::Task<> Fill(int amount, bool hasAnim, Engine::Vector2 fromPosition) = 0;
    /// Shows the saved progress, without animation and without telling the observers.
    virtual void Init(int amount) = 0;
};

class BuildingManager final : public Zorvane::ObserverManager<BuildingObserver, IBuildingManager>,
                              public std::enable_shared_from_this<BuildingManager> {
public:
    static void Describe(Engine::TypeBuilder<BuildingManager>& type) { type.Base<ObserverManager>(); }

    /// `entityManager` is the world that the parts live in.
    BuildingManager(Zorvane::IEntityManager& entityManager, std::vector<Engine::Ref<BuildingItem>> items);

    int MaxHammer() const { return _maxHammer; }
    int UsedHammer() const;

    bool IsCompleted() const override { return UsedHammer() >= _maxHammer; }
    Engine::Task<> Fill(int amount, bool hasAnim, Engine::Vector2 fromPosition) override;
    void Init(int amount) override;

    /// Shows the part after that one, if there is one.
    void CompleteItem(std::size_t itemIndex);

private:
    int RoomIn(std::size_t itemIndex) const;
    /// Books as much of `amount` as fits into the part, and answers how much that was.
    int Place(std::size_t itemIndex, int amount);
    Engine::Task<bool> FlyHammer(Engine::Vector2 from, Engine::Vector2 to);

    Zorvane::IEntityManager& _entityManager;
    std::vector<Engine::Ref<BuildingItem>> _items;
    std::vector<int> _usedHammers;  ///< For each part; ahead of what it shows by the hammers in the air.
    int _maxHammer = 0;             ///< Hammers.
};

}  // namespace App
