/*
 * Gives the drawing tests a small screen, a camera and a white square, and lets them compare what
 * is drawn with exact colours. A test spawns its objects, then asks for the colour at points of
 * the world, which the main camera turns into pixels of a screenshot. Pictures go in as SVG text,
 * so that each test states its own shapes.
 */
#pragma once

#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Tests/Support/EngineTest.h"

namespace Engine {

// GoogleTest finds this by the namespace of Pixel, so a failed comparison shows Red as #ff0000ff.
inline void PrintTo(Pixel pixel, std::ostream* stream) {
    *stream << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

}  // namespace Engine

/// A camera with a black background, and "square.svg": white, 3 x 3 world units.
class DrawingTest : public EngineTest {
protected:
    static constexpr Engine::Pixel Black{0, 0, 0, 255};
    static constexpr Engine::Pixel White{255, 255, 255, 255};
    static constexpr Engine::Pixel Red{255, 0, 0, 255};
    static constexpr Engine::Pixel Green{0, 255, 0, 255};
    static constexpr Engine::Pixel Blue{0, 0, 255, 255};

    DrawingTest() {
        Engine::Screen::Current().size = {270, 480};
        WritePicture("square.svg", R"(<rect width="320" height="320" fill="#fff"/>)");
        Spawn(R"({"position": [0, 0, -10], "Camera": {}})");
    }

    /// A picture of 320 x 320 pixels.
    void WritePicture(const std::string& name, std::string_view shapes, std::string_view attributes = {}) {
        WriteResource(name, fmt::format(R"(<svg width="320" height="320" viewBox="0 0 320 320" {}>{}</svg>)",
                                        attributes, shapes));
    }

    /// What the screen now shows at these world points.
    static std::vector<Engine::Pixel> Shown(const std::vector<Engine::Vector2>& points) {
        // One screenshot serves all the points, so their colours belong to the same moment.
        const Engine::Texture2D screen = Engine::Graphics::Screenshot();
        std::vector<Engine::Pixel> pixels;
        for (const Engine::Vector2 point : points) {
            const Engine::Vector2Int place = Engine::Camera::Main().WorldToScreenPoint({point, 0});
            pixels.push_back(screen.GetPixel(place.x, place.y));
        }
        return pixels;
    }

    static Engine::Pixel ShownAt(float x, float y) { return Shown({{x, y}}).front(); }
};
