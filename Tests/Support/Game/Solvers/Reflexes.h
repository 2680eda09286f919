#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "Engine/Core/Time.h"
#include "Tests/Support/Player.h"

/// A person's eyes and hand, for the solvers of games of speed: whatever a solver does, it does on what it saw a
/// reaction time ago. A `look` must answer values, not references, or the solver would see the present after all.
namespace Reflexes {

/// Seconds between seeing and acting.
inline constexpr float Delay = 0.25f;

/// Waits until `look` answers something that is true, lets the delay pass, and answers what was seen. After `seconds`
/// without a sight it answers the false value.
template <class Look>
auto Notice(Player& player, Look look, float seconds = 30) {
    std::invoke_result_t<Look> sight{};
    if (player.WaitUntil([&] { return static_cast<bool>(sight = look()); }, seconds)) {
        player.Wait(Delay);
    }
    return sight;
}

/// Taps the point of the world that `look` saw, whatever is there by then. False when it saw none in `seconds`.
inline bool TapOnSight(Player& player, const std::function<std::optional<Engine::Vector2>()>& look,
                       float seconds = 30) {
    const auto point = Notice(player, look, seconds);
    if (point) {
        player.Tap(Target::World(*point));
    }
    return point.has_value();
}

/// Follows something that moves: looks all the time, and calls `act` with the latest sight that is as old as the
/// delay. `act` may run frames or not. True as soon as `done` holds, false when it still does not after `seconds`.
template <class Look, class Act>
bool Track(Player& player, Look look, Act act, const std::function<bool()>& done, float seconds = 60) {
    using Sight = std::invoke_result_t<Look>;
    const auto frame = [] { return static_cast<std::int64_t>(Engine::Time::FrameCount()); };
    const int lag = Engine::Math::RoundToInt(Delay / Player::Frame);

    std::deque<std::pair<std::int64_t, Sight>> pending;
    for (const auto end = frame() + Engine::Math::RoundToInt(seconds / Player::Frame); !done();) {
        const auto now = frame();
        if (now >= end) {
            return false;
        }
        pending.emplace_back(now + lag, look());
        std::optional<Sight> latest;
        for (; pending.front().first <= now; pending.pop_front()) {
            latest.emplace(std::move(pending.front().second));
        }
        if (latest) {
            act(*latest);
        }
        if (frame() == now) {
            player.Step();
        }
    }
    return true;
}

}  // namespace Reflexes
