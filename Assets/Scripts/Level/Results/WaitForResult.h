#pragma once

#include <vector>

#include "Assets/Scripts/Level/Core/Constants.h"
#include "Assets/Scripts/Services/Audio.h"
#include "Engine/Scene/Component.h"

/// A level's pay-off: when the level ends in one of `results`, it shows and hides objects and plays a sound.
class WaitForResult final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<WaitForResult>& type);

private:
    void OnFirstFrame() override;
    void Play() const;

    std::vector<Engine::Ref<Engine::SceneObject>> show;
    std::vector<Engine::Ref<Engine::SceneObject>> hide;
    std::vector<EResult> results{EResult::LevelCompleted};
    Audio completeAudio = Audio::LevelComplete;
};
