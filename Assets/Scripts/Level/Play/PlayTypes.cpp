/*
 * Registers the base play component and the three built on it with the engine.
 */
#include "Assets/Scripts/Level/Play/PlayTypes.h"

#include "Assets/Scripts/Level/Play/PlayComponents.h"

void RegisterPlayTypes() {
    Engine::Type::Register<PlayComponent, AddForcePlayComponent, ParticlePlayComponent,
                           OnTriggerAndScalePlayComponent>();
}
