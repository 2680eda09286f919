#pragma once

#include <span>
#include <utility>
#include <vector>

namespace Zorvane {

/// A source of random numbers.
class IRandomManager {
public:
    virtual ~IRandomManager() = default;

    /// From `from` up to but excluding `to`.
    virtual int RandomInt(int from, int to) = 0;

    /// From `from` to `to`, both included.
    virtual float RandomFloat(float from, float to) = 0;
};

/// Draws from the engine's generator.
class DefaultRandomManager final : public IRandomManager {
public:
    int RandomInt(int from, int to) override;
    float RandomFloat(float from, float to) override;
};

template <class T>
struct WeightedItem {
    float weight = 0;  ///< Relative to the others'; 0 or less is never chosen.
    T item{};
};

/// When there was nothing to choose, the index is -1 and the item is `T{}`.
template <class T>
struct WeightedChoice {
    int index = -1;  ///< Into the weights; -1 when there was nothing to choose.
    T item{};
};

namespace RandomManagerExtensions {

/// An index chosen in proportion to its weight; -1 when no weight is positive.
int WeightedRandom(IRandomManager& manager, std::span<const float> weights);

template <class T>
WeightedChoice<T> WeightedRandom(IRandomManager& manager, const std::vector<WeightedItem<T>>& items) {
    std::vector<float> weights;
    weights.reserve(items.size());
    for (const WeightedItem<T>& item : items) {
        weights.push_back(item.weight);
    }
    const int index = WeightedRandom(manager, weights);
    return index < 0 ? WeightedChoice<T>{} : WeightedChoice<T>{index, items[index].item};
}

namespace Detail {
void LogInvalidCount(int count, std::size_t itemCount);
}

/// `count` choices without repetition: each sets its item's weight in `items` to 0.
template <class T>
std::vector<WeightedChoice<T>> WeightedRandomMultiple(IRandomManager& manager, int count,
                                                      std::vector<WeightedItem<T>>& items) {
    if (std::cmp_greater(count, items.size())) {
        Detail::LogInvalidCount(count, items.size());
    }
    std::vector<WeightedChoice<T>> choices;
    for (int made = 0; made < count; ++made) {
        choices.push_back(WeightedRandom(manager, items));
        if (const int index = choices.back().index; index >= 0) {
            items[index].weight = 0;
        }
    }
    return choices;
}

}  // namespace RandomManagerExtensions
}  // namespace Zorvane
