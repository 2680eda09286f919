#pragma once

#include "Assets/Scripts/Level/Core/Constants.h"
#include "Engine/Scene/Component.h"

namespace GamePlay::Activity {

/// A result check: the level is won when all of its checks answer `LevelCompleted`. It counts from its first frame
/// on, so one on an object that starts inactive does not hold the level back.
class Result : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Result>& type) { type.Base<Component>(); }

    virtual EResult GetResult() = 0;

protected:
    static EResult CompletedIf(bool completed) { return completed ? EResult::LevelCompleted : EResult::NotSet; }

    void OnFirstFrame() override;
};

}  // namespace GamePlay::Activity
