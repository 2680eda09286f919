#include "Engine/Core/TimedCalls.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace Engine {
namespace {

/// Frame lengths are rounded, so sixty sixtieths can fall just short of a second.
constexpr double Tolerance = 1e-5;

}  // namespace

bool TimedCalls::Call::Matches(const Object& wantedOwner, std::string_view wantedKey) const {
    return !ended && owner == &wantedOwner && (wantedKey.empty() || key == wantedKey);
}

void TimedCalls::Add(Request request) {
    const double due = Time::Now() + request.delay;
    _calls.push_back(std::make_shared<Call>(Call{std::move(request), due, Time::FrameCount()}));
}

void TimedCalls::Cancel(const Object& owner, std::string_view key) {
    for (const auto& call : _calls) {
        call->ended |= call->Matches(owner, key);
    }
}

bool TimedCalls::IsPending(const Object& owner, std::string_view key) const {
    return std::ranges::any_of(_calls, [&](const auto& call) { return call->Matches(owner, key); });
}

void TimedCalls::RunDue() {
    const double now = Time::Now() + Tolerance;
    const std::int64_t frame = Time::FrameCount();
    std::vector<std::shared_ptr<Call>> due;
    for (const auto& call : _calls) {
        if (call->due <= now && call->frame < frame) {
            due.push_back(call);
        }
    }
    std::ranges::stable_sort(due, {}, &Call::due);
    for (const auto& call : due) {
        if (call->ended) {
            continue;
        }
        call->ended = !call->interval;
        call->due += call->interval.value_or(0);
        Log::Guard(call->action);
    }

    // What an action captured may ask for new calls as it goes, so it must not go inside the erase.
    for (const auto& call : _calls) {
        if (call->ended) {
            due.push_back(call);
        }
    }
    std::erase_if(_calls, [](const auto& call) { return call->ended; });
}

}  // namespace Engine
