/*
 * Publishes the persistent canvas through one shared slot, which the static lookup reads, and sets
 * how it scales.
 */
#include "Runtime/Manager/Canvas/StaticCanvas.h"

#include "Engine/Core/System.h"
#include "Engine/UI/CanvasScaler.h"

using namespace Engine;

namespace Zorvane {

Canvas* StaticCanvas::Canvas() {
    const auto& current = Shared<Ref<StaticCanvas>>();
    return current ? current->GetComponent<Engine::Canvas>() : nullptr;
}

void StaticCanvas::SetSize(float width, float height) {
    auto& scaler = RequireComponent<CanvasScaler>();
    scaler.SetReferenceResolution({width, height});
    // 1 matches the height and 0 the width: 1920 by 1080 gives 1, and a square gives 0.
    scaler.SetMatch(height < width ? 1 : 0);
}

void StaticCanvas::OnCreated() {
    // A later instance takes the slot over from an earlier one.
    Shared<Ref<StaticCanvas>>() = this;
    Owner().KeepAcrossScenes();
}

}  // namespace Zorvane
