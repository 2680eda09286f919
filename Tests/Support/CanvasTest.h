#pragma once

#include <fmt/format.h>

#include "Engine/Core/Screen.h"
#include "Engine/UI/RectTransform.h"
#include "Tests/Support/EngineTest.h"

/// On the 720 x 1280 screen of the tests, a canvas without a scaler has one unit to the pixel.
class CanvasTest : public EngineTest {
protected:
    /// Spawns a canvas with those children and runs a frame.
    Engine::SceneObject& Show(std::string_view children, std::string_view canvas = R"("Canvas": {})") {
        Engine::SceneObject& root = Spawn(fmt::format(R"({{{}, "children": {{{}}}}})", canvas, children));
        Step();
        return root;
    }

    template <class T>
    T& Get(std::string_view name) {
        return player.WaitFor(name, 0).RequireComponent<T>();
    }

    /// Left, bottom, right and top on the screen, to the nearest pixel.
    glm::ivec4 Edges(std::string_view name) {
        const Engine::Rect bounds = Get<Engine::RectTransform>(name).ScreenBounds();
        return glm::round(glm::vec4(bounds.min, bounds.max));
    }
};
