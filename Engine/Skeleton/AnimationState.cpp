/*
 * Advances the animation on each track, writes the combined pose to the skeleton and tells
 * listeners what happened. Update moves the times first, then poses, and notifies last, because a
 * listener may set or clear tracks. Replacing an animation saves the skeleton's current pose, from
 * which later updates blend for the skeleton data's mix duration.
 */
#include "Engine/Skeleton/AnimationState.h"

#include <algorithm>

#include "Engine/Core/Log.h"

namespace Engine {
namespace {

void Notify(const TrackEntry& entry, TrackEvent event) {
    // Called through a copy, so a listener that replaces itself on the entry is not destroyed
    // while it runs.
    if (const TrackEntry::Listener listener = entry.listener) {
        Log::Guard([&] { listener(event); });
    }
}

int CountCompletions(const TrackEntry& entry) {
    constexpr float Rounding = 1e-5f;
    const float duration = entry.animation.duration;
    // The rounding counts a play whose summed steps fall just short of the end. At 4.5 seconds
    // into a 2-second animation this gives 2, which is cut to 1 without looping; a zero duration
    // counts as one play.
    const int count = duration > 0 ? Math::FloorToInt((entry.trackTime + Rounding) / duration) : 1;
    return entry.loop ? count : std::min(count, 1);
}

}  // namespace

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    const auto found = _tracks.find(track);
    return found == _tracks.end() ? nullptr : found->second.entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop,
                                                         TrackEntry::Listener listener) {
    const KeyedAnimation& animation = _skeleton.Data().GetAnimation(name);
    auto entry = std::make_shared<TrackEntry>(TrackEntry{animation, loop, std::move(listener)});
    // The new entry is in place before the old one's listener hears of it, so what that listener
    // sets on the track is not overwritten.
    if (const auto previous = std::exchange(_tracks[track], {entry}).entry) {
        _mixingFrom = _skeleton.Pose();
        _mixTimeLeft = _skeleton.Data().MixDuration();
        Notify(*previous, TrackEvent::Interrupted);
        Notify(*previous, TrackEvent::Ended);
    }
    return entry;
}

void AnimationState::ClearTrack(int track) {
    if (const auto cleared = _tracks.extract(track)) {
        // Cuts off a running blend, whichever track began it.
        _mixTimeLeft = 0;
        Notify(*cleared.mapped().entry, TrackEvent::Ended);
    }
}

void AnimationState::Update(float delta) {
    std::vector<std::shared_ptr<TrackEntry>> completed;
    for (auto& [index, track] : _tracks) {
        track.entry->trackTime += delta * track.entry->timeScale;
        const int completions = CountCompletions(*track.entry);
        // Reports once per update, however many loops it passed: going from 1 to 3 sends one
        // event.
        if (std::exchange(track.completions, completions) < completions) {
            completed.push_back(track.entry);
        }
    }
    _mixTimeLeft = std::max(_mixTimeLeft - delta, 0.0f);
    Pose();
    for (const auto& entry : completed) {
        Notify(*entry, TrackEvent::Completed);
    }
}

void AnimationState::Pose() {
    _skeleton.SetToSetupPose();
    // The map goes in ascending order, which is what lets higher tracks overwrite lower ones.
    for (const auto& [index, track] : _tracks) {
        const TrackEntry& entry = *track.entry;
        const float duration = entry.animation.duration;
        _skeleton.Apply(entry.animation,
                        entry.loop ? Math::Repeat(entry.trackTime, duration) : std::min(entry.trackTime, duration));
    }
    // With a mix duration of 0.2 and 0.05 seconds left, progress is 0.75.
    if (const float mixDuration = _skeleton.Data().MixDuration(); _mixTimeLeft > 0 && mixDuration > 0) {
        _skeleton.MixFrom(_mixingFrom, 1 - _mixTimeLeft / mixDuration);
    }
}

}  // namespace Engine
