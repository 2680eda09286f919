#pragma once

#include <bitset>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/System.h"
#include "Engine/Input/ColliderPress.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/UIPointer.h"

namespace Engine {

/// Plays back what was fed to `Input` at the start of each frame: into the polled state, the UI and the colliders.
class InputSystem : public System {
public:
    using Keys = std::bitset<static_cast<std::size_t>(KeyCode::Backspace) + 1>;

    /// What holds for one frame only.
    struct FrameState {
        bool pressed = false;
        bool released = false;
        Keys keysPressed;
        std::string text;
    };

    void OnPhase(FramePhase phase) override;
    void OnApplicationPause(bool paused) override;

    void Queue(std::function<void(InputSystem&)> event) { _queue.push_back(std::move(event)); }

    void PointerDown(Vector2 at, int finger);
    void PointerMove(Vector2 at, int finger);
    void PointerUp(Vector2 at, int finger);
    void Cancel();
    bool IsPointerHeld() const { return _mainFinger.has_value(); }

    FrameState frame;
    Vector2 position{0};  ///< Screen pixels from the bottom left.
    Keys keysHeld;
    bool pointerOnUI = false;
    bool multiTouch = true;

private:
    /// A finger that landed while another was down, with multi-touch off.
    bool IsIgnored(int finger) const { return !multiTouch && _mainFinger && _mainFinger != finger; }
    void EndMainPress();

    std::vector<std::function<void(InputSystem&)>> _queue;
    std::map<int, UIPointer> _fingers;
    std::optional<int> _mainFinger;
    ColliderPress _colliderPress;
};

}  // namespace Engine
