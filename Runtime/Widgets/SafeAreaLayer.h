#pragma once

#include <optional>
#include <utility>

#include "Engine/Scene/Component.h"

namespace Zorvane {

/// Anchors its UI rectangle to the part of the screen that no notch or system bar covers.
class SafeAreaLayer : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SafeAreaLayer>& type);

    /// Applies the safe area, unless the screen is as it was the last time.
    void Refresh();

    /// `area` is in screen pixels. One that makes no sense on this screen is not applied.
    void ApplySafeArea(Engine::Rect area);

protected:
    void OnCreated() override;
    void OnUpdate() override { Refresh(); }

private:
    bool _mirrorEnabled = false;  ///< Gives both sides the wider of the two side margins.
    bool _conformX = true;
    bool _conformY = true;
    bool _logEnabled = false;
    /// The screen's size and safe area at the last refresh. Turning a phone upside down changes only the second.
    std::optional<std::pair<Engine::Vector2Int, Engine::Rect>> _screen;
};

}  // namespace Zorvane
