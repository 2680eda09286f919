#pragma once

#include "Runtime/Core/ServiceConfig.h"
#include "Runtime/Manager/Audio/IAudioManager.h"

namespace Zorvane::Internal {

/// The kind of asset that fits the service list's audio slot.
class ScriptableAudioManagerConfig : public ScriptableServiceConfig {
public:
    const Engine::Type& Service() const final { return Engine::TypeOf<IAudioManager>(); }

    static void Describe(Engine::TypeBuilder<ScriptableAudioManagerConfig>& type) {
        type.Base<ScriptableServiceConfig>();
    }
};

}  // namespace Zorvane::Internal
