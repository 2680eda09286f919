#pragma once

#include <string>
#include <string_view>

#include "Runtime/Core/Result.h"
#include "Runtime/Manager/Analytics/Trackers/ITrackers.h"

namespace Zorvane::PlayTrackerExtensions {

/// The signs of the coordinates 0..61 in a cell's step code.
inline constexpr std::string_view PositionPattern = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

void Die(IPlayTracker& tracker);
void Die(IPlayTracker& tracker, Engine::Vector2 position);
void Die(IPlayTracker& tracker, const std::string& reason);
void Revive(IPlayTracker& tracker);
void Quit(IPlayTracker& tracker);
void Fail(IPlayTracker& tracker);
void Complete(IPlayTracker& tracker);

/// A cell as a step code: (10, 36) is "aA".
Result<std::string> ToPositionSquared(Engine::Vector2Int position);

/// Characters after the second are ignored.
Result<Engine::Vector2Int> ParsePositionSquared(std::string_view step);

}  // namespace Zorvane::PlayTrackerExtensions
