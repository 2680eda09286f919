/*
 * Shortens tracker calls by filling in empty optionals, and converts board cells to and from
 * two-character step codes. Bad cells and codes come back as failed results.
 */
#include "Runtime/Manager/Analytics/Trackers/PlayTrackerExtensions.h"

#include <fmt/format.h>

using namespace Engine;

namespace Zorvane::PlayTrackerExtensions {

void Die(IPlayTracker& tracker) {
    tracker.Die({}, {});
}

void Die(IPlayTracker& tracker, Vector2 position) {
    tracker.Die(position, {});
}

void Die(IPlayTracker& tracker, const std::string& reason) {
    tracker.Die({}, reason);
}

void Revive(IPlayTracker& tracker) {
    tracker.Revive({});
}

void Quit(IPlayTracker& tracker) {
    tracker.Quit({});
}

void Fail(IPlayTracker& tracker) {
    tracker.Fail({});
}

void Complete(IPlayTracker& tracker) {
    tracker.Complete({});
}

Result<std::string> ToPositionSquared(Vector2Int position) {
    // `std::ssize` is signed, so the comparison with an int stays signed; 61 passes, 62 and -1 do
    // not.
    const auto hasSign = [](int coordinate) { return coordinate >= 0 && coordinate < std::ssize(PositionPattern); };
    if (!hasSign(position.x) || !hasSign(position.y)) {
        return Result<std::string>::Fail(
            fmt::format("Invalid position: {0}", fmt::format("({}, {})", position.x, position.y)));
    }
    return Result<std::string>::Ok({PositionPattern[position.x], PositionPattern[position.y]});
}

Result<Vector2Int> ParsePositionSquared(std::string_view step) {
    // When all characters are valid the search returns `npos`, which is far above 2. "a-" gives 1
    // and fails, while "aA-" gives 2 and passes.
    if (step.size() < 2 || step.find_first_not_of(PositionPattern) < 2) {
        return Result<Vector2Int>::Fail(fmt::format("Invalid position: {0}", step));
    }
    // Each sign's index is its coordinate, so "Z0" is (61, 0).
    return Result<Vector2Int>::Ok(Vector2Int(PositionPattern.find(step[0]), PositionPattern.find(step[1])));
}

}  // namespace Zorvane::PlayTrackerExtensions
