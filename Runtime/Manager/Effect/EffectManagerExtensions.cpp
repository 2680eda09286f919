/*
 * Shortcuts that address an effect by its id. The per-item calls go through Require, which looks
 * the id up anew and throws when the manager answers null, so an unknown id never reaches Apply or
 * Stop. Combine instead wraps two managers in one.
 */
#include <stdexcept>
#include <utility>

#include "Runtime/Manager/Effect/MultiEffectManager.h"

namespace Zorvane::EffectManagerExtensions {
namespace {

IEffectItem& Require(const IEffectManager& manager, const std::string& id) {
    const auto item = manager.GetItem(id);
    if (!item) {
        throw std::invalid_argument("Invalid booster");
    }
    // The local pointer ends here, so the reference stays good only while someone else, such as
    // the manager, owns the item.
    return *item;
}

}  // namespace

int GetItemCount(const IEffectManager& manager, const std::string& id) {
    return Require(manager, id).Count();
}

float GetItemAmount(const IEffectManager& manager, const std::string& id) {
    return Require(manager, id).Amount();
}

float GetItemDuration(const IEffectManager& manager, const std::string& id) {
    return Require(manager, id).Duration();
}

float GetItemElapsedDuration(const IEffectManager& manager, const std::string& id) {
    return Require(manager, id).ElapsedDuration();
}

bool IsItemEffective(const IEffectManager& manager, const std::string& id) {
    return Require(manager, id).IsEffective();
}

void ApplyItem(IEffectManager& manager, const std::string& id, float duration, int count, float amount) {
    Require(manager, id).Apply(duration, count, amount);
}

void StopItem(IEffectManager& manager, const std::string& id, bool all) {
    Require(manager, id).Stop(all);
}

std::shared_ptr<IEffectManager> Combine(std::shared_ptr<IEffectManager> manager,
                                        std::shared_ptr<IEffectManager> other) {
    // The order matters: the lookup asks `manager` first, so its item hides one with the same id
    // in `other`.
    return std::make_shared<MultiEffectManager>(std::vector{std::move(manager), std::move(other)});
}

}  // namespace Zorvane::EffectManagerExtensions
