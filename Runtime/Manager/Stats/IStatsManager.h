#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace Zorvane {

/// One numeric statistic of a character. Its value may change, so read it at each use.
class IStatsItem {
public:
    virtual ~IStatsItem() = default;

    virtual std::string Id() const = 0;
    virtual float Value() const = 0;
};

/// A character's statistics. A game that has any supplies the implementation.
class IStatsManager {
public:
    virtual ~IStatsManager() = default;

    /// Null for an unknown id.
    virtual std::shared_ptr<IStatsItem> GetItem(const std::string& id) const = 0;
};

namespace StatsManagerExtensions {

inline float GetValue(const IStatsManager& manager, const std::string& id) {
    const auto item = manager.GetItem(id);
    if (!item) {
        throw std::invalid_argument("Invalid stats");
    }
    return item->Value();
}

}  // namespace StatsManagerExtensions
}  // namespace Zorvane
