#pragma once

#include "Engine/UI/Canvas.h"

namespace Zorvane {

/// Makes the canvas on its object the one that outlives scene loads.
class StaticCanvas final : public Engine::Component {
public:
    /// Null while there is none.
    static Engine::Canvas* Canvas();

    /// Sets the reference resolution. A scaler that matches a side then matches the shorter one.
    void SetSize(float width, float height);

private:
    void OnCreated() override;
};

}  // namespace Zorvane
