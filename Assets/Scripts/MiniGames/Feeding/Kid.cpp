/*
 * Switches the kid between an eating and a normal face, with a munching sound repeated for as long
 * as the eating lasts.
 */
#include "Assets/Scripts/MiniGames/Feeding/Kid.h"

#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Utils/PindleUtils.h"

using namespace Engine;

namespace GameDutDoAn {

void Kid::Describe(TypeBuilder<Kid>& type) {
    type.Base<Component>()
        .Field("eatAudio", &Kid::eatAudio)
        .Field("eatingFace", &Kid::eatingFace)
        .Field("normalFace", &Kid::normalFace);
}

void Kid::OnTriggerContact(Collider& /*other*/) {
    if (!Settings::isPaused) {
        SetEating(true);
    }
}

void Kid::SetEating(bool eating) {
    eatingFace->SetActive(eating);
    normalFace->SetActive(!eating);
    // Earlier calls are dropped first, so a second contact restarts the munching instead of adding
    // another sound on top.
    CancelCalls();
    if (eating) {
        CallRepeating(0, 0.5f, [this] { Pindle::Utils::PlaySound(eatAudio); });
    }
}

}  // namespace GameDutDoAn
