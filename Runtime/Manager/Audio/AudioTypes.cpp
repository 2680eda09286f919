/*
 * Makes the audio component and the two audio asset types known to the engine's type registry.
 */
#include "Runtime/Manager/Audio/AudioTypes.h"

#include "Runtime/Manager/Audio/AudioPlayer.h"
#include "Runtime/Manager/Audio/ScriptableAudioManagerConfigImpl.h"

namespace Zorvane {

void RegisterAudioTypes() {
    Engine::Type::Register<AudioPlayer, ScriptableAudioInfo, Internal::ScriptableAudioManagerConfigImpl>();
}

}  // namespace Zorvane
