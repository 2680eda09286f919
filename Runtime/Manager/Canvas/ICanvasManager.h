#pragma once

namespace Engine {
class Canvas;
}

namespace Zorvane {

/// Decides under which canvas new windows are created. Each screen pushes its own when it is created and pops it when
/// it is destroyed.
class ICanvasManager {
public:
    virtual ~ICanvasManager() = default;

    /// The canvas that outlives scene loads, above all others. It is not on the stack.
    virtual Engine::Canvas& StaticCanvas() const = 0;

    /// The top of the stack. An empty stack is an error, here and in `PopCanvas`.
    virtual Engine::Canvas& CurrentCanvas() const = 0;

    virtual void PushCanvas(Engine::Canvas& canvas) = 0;
    virtual void PopCanvas() = 0;
};

}  // namespace Zorvane
