#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Runtime/Core/ObserverManager.h"

namespace Zorvane {

/// Each application is announced on its own. `count` includes it, both when `delta` is 1 and when it is -1.
struct EffectItemObserver {
    std::function<void(int count, int delta)> OnCountChanged;
    std::function<void()> OnBegin;
    std::function<void()> OnEnd;
};

/// A timed, stackable effect such as a booster. It is good for as long as its service lives.
class IEffectItem : public IObserverManager<EffectItemObserver> {
public:
    virtual std::string Id() const = 0;

    /// The live applications, and the sum of their amounts.
    virtual int Count() const = 0;
    virtual float Amount() const = 0;
    virtual bool IsEffective() const = 0;

    /// Seconds, of the newest application; 0 when there is none.
    virtual float Duration() const = 0;
    virtual float ElapsedDuration() const = 0;

    /// Adds `count` applications, each with a timer of its own.
    virtual void Apply(float duration, int count, float amount) = 0;
    /// Ends the oldest application, or all that there are now.
    virtual void Stop(bool all) = 0;
};

/// Each callback comes after the item's own observers have been told.
struct EffectManagerObserver {
    std::function<void(IEffectItem& item, int count, int delta)> OnItemCountChanged;
    std::function<void(IEffectItem& item)> OnItemBegin;
    std::function<void(IEffectItem& item)> OnItemEnd;
};

/// A set of effects. Nothing is saved.
class IEffectManager : public IObserverManager<EffectManagerObserver> {
public:
    /// Null for an unknown id.
    virtual std::shared_ptr<IEffectItem> GetItem(const std::string& id) const = 0;
    virtual void StopAll() = 0;
    /// Drops the pending timers, without ending anything or telling anyone.
    virtual void Dispose() = 0;
};

/// An unknown id is an error in all of these.
namespace EffectManagerExtensions {

int GetItemCount(const IEffectManager& manager, const std::string& id);
float GetItemAmount(const IEffectManager& manager, const std::string& id);
float GetItemDuration(const IEffectManager& manager, const std::string& id);
float GetItemElapsedDuration(const IEffectManager& manager, const std::string& id);
bool IsItemEffective(const IEffectManager& manager, const std::string& id);
void ApplyItem(IEffectManager& manager, const std::string& id, float duration, int count, float amount);
void StopItem(IEffectManager& manager, const std::string& id, bool all);

std::shared_ptr<IEffectManager> Combine(std::shared_ptr<IEffectManager> manager, std::shared_ptr<IEffectManager> other);

}  // namespace EffectManagerExtensions
}  // namespace Zorvane
