/*
 * Subscribes to the configured results on the first frame, and when one is reported, switches two
 * lists of objects and plays a sound.
 */
#include "Assets/Scripts/Level/Results/WaitForResult.h"

#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Utils/PindleUtils.h"

using namespace Engine;

namespace {

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        // Empty references are skipped, so a list may have unfilled slots.
        if (object) {
            object->SetActive(active);
        }
    }
}

}  // namespace

void WaitForResult::Describe(TypeBuilder<WaitForResult>& type) {
    type.Base<Component>()
        .Field("show", &WaitForResult::show)
        .Field("hide", &WaitForResult::hide)
        .Field("results", &WaitForResult::results)
        .Field("completeAudio", &WaitForResult::completeAudio);
}

void WaitForResult::OnFirstFrame() {
    for (const EResult result : results) {
        LevelView::Current().AddListener(result, *this, [this] { Play(); });
    }
}

void WaitForResult::Play() const {
    SetAllActive(show, true);
    // Hiding comes second, so an object in both lists ends up hidden.
    SetAllActive(hide, false);
    Pindle::Utils::PlaySound(completeAudio);
}
