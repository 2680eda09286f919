/*
 * Keeps a UI rectangle's anchors in step with the screen's safe area. A refresh compares the
 * screen's size and safe area with the stored pair and goes on only when either has changed. The
 * area is then made symmetric if asked, widened to the whole screen on an axis that does not
 * conform, and turned into anchors.
 */
#include "Runtime/Widgets/SafeAreaLayer.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/RectTransform.h"

using namespace Engine;

namespace Zorvane {

void SafeAreaLayer::Describe(TypeBuilder<SafeAreaLayer>& type) {
    type.Base<Component>()
        .Field("_mirrorEnabled", &SafeAreaLayer::_mirrorEnabled)
        .Field("_conformX", &SafeAreaLayer::_conformX)
        .Field("_conformY", &SafeAreaLayer::_conformY)
        .Field("_logEnabled", &SafeAreaLayer::_logEnabled);
}

void SafeAreaLayer::Refresh() {
    const Screen& screen = Screen::Current();
    Rect area = screen.SafeArea();
    if (const std::pair now(screen.size, area); std::exchange(_screen, now) == now) {
        return;
    }
    if (_mirrorEnabled) {
        const auto width = static_cast<float>(screen.size.x);
        // On a screen 1000 wide, an area from 100 to 950 has margins of 100 and 50 and becomes 100
        // to 900. The left edge must be set first, because the right one is derived from it.
        area.min.x = std::max(area.min.x, width - area.max.x);
        area.max.x = width - area.min.x;
    }
    ApplySafeArea(area);
}

void SafeAreaLayer::ApplySafeArea(Rect area) {
    const Vector2 screen = Screen::Current().size;
    const glm::bvec2 conforms(_conformX, _conformY);
    area = {glm::mix(Vector2(0), area.min, conforms), glm::mix(screen, area.max, conforms)};
    // The anchors are fractions of the screen, so a side below 1 must not reach the division. When
    // this check fails the old anchors stay.
    if (screen.x >= 1 && screen.y >= 1 && std::min({area.min.x, area.min.y, area.max.x, area.max.y}) >= 0) {
        RequireComponent<RectTransform>().SetAnchors(area.min / screen, area.max / screen);
    }
    if (_logEnabled) {
        Log::Info("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", Owner().Name(),
                  area.min.x, area.min.y, area.Size().x, area.Size().y, screen.x, screen.y);
    }
}

void SafeAreaLayer::OnCreated() {
    if (GetComponent<RectTransform>()) {
        Refresh();
        return;
    }
    Log::Error("Cannot apply safe area - no RectTransform found on {}", Owner().Name());
    SetEnabled(false);
    Owner().Destroy();
}

}  // namespace Zorvane
