#include "Engine/UI/UISystem.h"

#include <algorithm>

#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/LayoutGroup.h"

namespace Engine {
namespace {

/// A change travels one level of nested groups in each pass; groups that size each other would never settle.
constexpr int MostLayoutPasses = 8;

}  // namespace

std::vector<Canvas*> UISystem::Canvases() const {
    std::vector<Canvas*> sorted = _canvases;
    std::ranges::stable_sort(sorted, {},
                             [](const Canvas* canvas) { return std::pair(!canvas->IsBehindWorld(), canvas->Order()); });
    return sorted;
}

void UISystem::Refresh() {
    FollowScreen();
    bool changed = true;
    for (int pass = 0; changed && pass < MostLayoutPasses; ++pass) {
        changed = false;
        // By index: a size-changed hook may enable or disable groups.
        for (std::size_t index = 0; index < _groups.size(); ++index) {
            changed |= _groups[index]->ArrangeIfChanged();
        }
    }
}

void UISystem::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Input) {
        FollowScreen();
    } else if (phase == FramePhase::EndOfFrame) {
        Refresh();  // Only now have destroyed children left their groups.
    }
}

void UISystem::FollowScreen() {
    const Vector2Int size = Screen::Current().size;
    if (std::exchange(_screenSize, size) != size) {
        for (Canvas* canvas : Canvases()) {
            canvas->FitScreen();
        }
    }
}

}  // namespace Engine
