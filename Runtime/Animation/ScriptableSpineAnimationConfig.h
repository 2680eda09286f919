/*
 * Supplies the id, loop flag and track with which a renderer starts an animation. The animation's
 * name is not held here but in the renderer's own rows, which pair it with a config, so one config
 * can serve many skeletons.
 */
#pragma once

#include <string>

#include "Engine/Content/Codec.h"

namespace Zorvane {

/// How an animation id is played, on whichever skeleton.
class ScriptableSpineAnimationConfig : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<ScriptableSpineAnimationConfig>& type) { type.Base<Asset>(); }

    virtual const std::string& Id() const = 0;
    virtual bool IsLoop() const = 0;
    // Ids that share a track replace one another, and clearing one of them empties the track
    // whichever of them is playing.
    virtual int Track() const = 0;
};

// Keeps the values in described fields and has no setters.
class ScriptableSpineAnimationConfigImpl final : public ScriptableSpineAnimationConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableSpineAnimationConfigImpl>& type) {
        type.Base<ScriptableSpineAnimationConfig>()
            .Field("_id", &ScriptableSpineAnimationConfigImpl::_id)
            .Field("_isLoop", &ScriptableSpineAnimationConfigImpl::_isLoop)
            .Field("_track", &ScriptableSpineAnimationConfigImpl::_track);
    }

    const std::string& Id() const override { return _id; }
    bool IsLoop() const override { return _isLoop; }
    int Track() const override { return _track; }

private:
    std::string _id;
    bool _isLoop = false;
    int _track = 0;  ///< A track number of the skeleton's animation state.
};

}  // namespace Zorvane
