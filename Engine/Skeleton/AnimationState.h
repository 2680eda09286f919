#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Skeleton/Skeleton.h"

namespace Engine {

enum class TrackEvent {
    Interrupted,  ///< Another animation has taken its track. `Ended` follows.
    Completed,    ///< It has reached its end, or the end of a loop.
    Ended,        ///< It has left its track.
};

/// An animation on a track.
struct TrackEntry {
    using Listener = std::function<void(TrackEvent)>;

    const KeyedAnimation& animation;
    bool loop = false;
    Listener listener;
    float timeScale = 1;  ///< A factor on the time that it is given.
    float trackTime = 0;  ///< Seconds. It runs on past the end, where an animation that does not loop holds its pose.
};

/// Plays animations on a skeleton, one on each track. Higher tracks override lower ones where both have keys.
/// Listeners may set and clear animations.
class AnimationState {
public:
    explicit AnimationState(Skeleton& skeleton) : _skeleton(skeleton) {}

    /// Null for an empty track.
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;

    /// Throws for an unknown name.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop,
                                             TrackEntry::Listener listener = {});
    void ClearTrack(int track);

    /// Advances the tracks and poses the skeleton.
    void Update(float delta);

private:
    struct Track {
        std::shared_ptr<TrackEntry> entry;
        int completions = 0;  ///< A count of whole plays reported so far.
    };

    void Pose();

    Skeleton& _skeleton;
    std::map<int, Track> _tracks;
    std::vector<BonePose> _mixingFrom;
    float _mixTimeLeft = 0;  ///< Seconds left of the blend from the previous pose.
};

}  // namespace Engine
