/*
 * Makes the audio source known to the engine's type registry.
 */
#include "Engine/Audio/AudioTypes.h"

#include "Engine/Audio/AudioSource.h"

namespace Engine {

void RegisterAudioTypes() {
    Type::Register<AudioSource>();
}

}  // namespace Engine
