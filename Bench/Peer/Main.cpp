// plumwick-peer N F: the scene that other engines are measured with, drawn through this one. N copies of sprite.svg,
// from the folder it runs in, 64 screen pixels a side, move and turn for F frames in a 720 x 1280 window; each frame is
// stepped, drawn, read back by one pixel and shown. It prints "plumwick sprites=N X ms/frame".

#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/EngineTypes.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Window/Window.h"

using namespace Engine;

namespace {

constexpr Vector2Int WindowSize{720, 1280};
constexpr float ShownPixels = 64;
constexpr Color Sky{90 / 255.0f, 160 / 255.0f, 220 / 255.0f, 1};

/// World units for each pixel of the window, whose design screen it fills.
constexpr float UnitsPerPixel = Screen::DesignSize.x / Screen::PixelsPerUnit / WindowSize.x;

/// Sprite `index` goes where the others put it at frame `frame`: in pixels from the top left, turning clockwise.
class PeerSprite : public Component {
public:
    int index = 0;
    int frame = 0;

protected:
    void OnUpdate() override {
        const auto x = static_cast<float>((index * 37 + frame * 3) % WindowSize.x);
        const auto y = static_cast<float>((index * 91 + frame * 2) % WindowSize.y);
        const float angle = static_cast<float>(index) + static_cast<float>(frame) * 0.05f;
        Owner().SetLocalPosition(
            {(x - WindowSize.x / 2.0f) * UnitsPerPixel, (WindowSize.y / 2.0f - y) * UnitsPerPixel, 0});
        Owner().SetLocalRotation(glm::angleAxis(-angle, Vector3(0, 0, 1)));
        ++frame;
    }
};

int Whole(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a count", text));
    }
    return value;
}

void Run(int sprites, int frames) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / fmt::format("plumwick-peer-{}", getpid());
    std::filesystem::create_directories(data);
    {
        RegisterEngineTypes();
        Application application(
            {.dataFolder = data, .resourceFolders = {std::filesystem::current_path()}, .screenSize = WindowSize});
        Window window("plumwick-peer", WindowSize);

        SceneObject::Create("Camera").AddComponent<Camera>().SetBackgroundColor(Sky);
        const auto sprite = Resources::Load<Sprite>("sprite.svg");
        const float scale = ShownPixels * UnitsPerPixel / std::max(sprite->Size().x, sprite->Size().y);
        for (int index = 0; index < sprites; ++index) {
            SceneObject& object = SceneObject::Create("Sprite");
            object.SetLocalScale(Vector3(scale));
            object.AddComponent<SpriteRenderer>().SetSprite(sprite);
            object.AddComponent<PeerSprite>().index = index;
        }
        Graphics::Prepare();
        window.Show();

        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < frames; ++frame) {
            application.Step(1.0f / 60);
            Graphics::DrawFrame();
            Graphics::ReadPixel({0, WindowSize.y - 1});
            window.Present();
        }
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        std::printf("plumwick sprites=%d %.2f ms/frame\n", sprites, elapsed.count() / frames);
        std::fflush(stdout);
    }
    std::filesystem::remove_all(data);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 3) {
            throw std::invalid_argument("usage: plumwick-peer SPRITES FRAMES");
        }
        Run(Whole(argv[1]), Whole(argv[2]));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "plumwick-peer: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
