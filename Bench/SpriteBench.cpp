// What the engine adds to the bare cost of moving and drawing sprites.

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "Bench/BenchApplication.h"
#include "Bench/Timings.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/GpuTexture.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/World.h"

using namespace Engine;

namespace {

/// 96 pixels of the design screen are 64 at 720 x 1280.
constexpr const char* Ball = R"(<svg width="96" height="96"><circle cx="48" cy="48" r="44" fill="#fa4"/></svg>)";
constexpr int BallPixels = 64;

/// Circles round a point while it turns.
struct Orbit {
    // Half a unit from the center: at angle 0 the ball is at center + (0.5, 0).
    Vector2 PositionAt(float time) const {
        return center + 0.5f * Vector2(std::cos(AngleAt(time)), std::sin(AngleAt(time)));
    }
    // One radian for each unit of time. The same angle gives the place on the circle and the turn
    // of the picture.
    float AngleAt(float time) const { return phase + time; }

    Vector2 center;
    float phase;
};

// The engine's half of the comparison. It reads the clock whose time is also passed to the bare
// loop, so both follow the same orbits.
class Orbiter : public Component {
public:
    Orbit orbit{};

protected:
    void OnUpdate() override {
        const auto time = static_cast<float>(Time::Now());
        Owner().SetLocalPosition({orbit.PositionAt(time), 0});
        Owner().SetLocalRotation(glm::angleAxis(orbit.AngleAt(time), Vector3(0, 0, 1)));
    }
};

// Writes the picture before anything loads it; BareLoop loads it by the same name later. The
// returned orbits equal those given to the components, in order of creation.
std::vector<Orbit> SpawnBalls(BenchApplication& application, std::int64_t count) {
    application.WriteResource("ball.svg", Ball);
    SceneObject::Create("Camera").AddComponent<Camera>();
    std::vector<Orbit> orbits;
    while (std::ssize(orbits) < count) {
        orbits.push_back({{Random::Range(-4.0f, 4.0f), Random::Range(-8.0f, 8.0f)}, Random::Range(0.0f, 6.28f)});
        SceneObject& ball = SceneObject::Create("Ball");
        ball.AddComponent<SpriteRenderer>().SetSprite(Resources::Load<Sprite>("ball.svg"));
        ball.AddComponent<Orbiter>().orbit = orbits.back();
    }
    return orbits;
}

/// The same quads with nothing but OpenGL. Its objects go with the context.
class BareLoop {
public:
    // The vertices are counted from the member, not from the parameter, which has been moved from
    // by then. This relies on _orbits being declared before _vertices. A current OpenGL context is
    // needed, as the member initializers already create objects in it.
    explicit BareLoop(std::vector<Orbit> orbits) : _orbits(std::move(orbits)), _vertices(_orbits.size() * 4) {
        _texture.Write(Resources::Load<Sprite>("ball.svg")->Rasterize(_texture.Size()));
        AddShader(GL_VERTEX_SHADER, R"(#version 300 es
            layout(location = 0) in vec4 vertex;
            out vec2 uv;
            void main() { uv = vertex.zw; gl_Position = vec4(vertex.xy, 0.0, 1.0); })");
        AddShader(GL_FRAGMENT_SHADER, R"(#version 300 es
            precision highp float;
            uniform highp sampler2D picture;
            in vec2 uv;
            out vec4 result;
            void main() { result = texture(picture, uv); })");
        glLinkProgram(_program);

        // Two triangles for each quad: 0 1 2 and 2 3 0, then 4 5 6 and 6 7 4. Sixteen-bit indices
        // reach 65536 vertices, which is 16384 balls; 1000 balls end at index 3999.
        std::vector<GLushort> indices;
        for (std::size_t first = 0; first < _vertices.size(); first += 4) {
            for (const int corner : {0, 1, 2, 2, 3, 0}) {
                indices.push_back(first + corner);
            }
        }
        glGenVertexArrays(1, &_vertexArray);
        glBindVertexArray(_vertexArray);
        glGenBuffers(2, _buffers.data());
        glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
        // The vertex array remembers this binding, so DrawFrame need not repeat it. It does not
        // remember the array buffer binding, which DrawFrame therefore sets again before it
        // uploads.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * 2, indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        // Takes its data from the buffer bound to GL_ARRAY_BUFFER at this call, so the binding
        // above must come first. Stride 0 means tightly packed.
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    }

    // Works out each corner on the processor, in clip space, so the vertex shader only passes it
    // on. Everything is bound anew because the engine draws in between.
    void DrawFrame(float time) {
        constexpr Vector2 HalfView = Screen::DesignSize / Screen::PixelsPerUnit / 2.0f;
        constexpr float Side = 96 / Screen::PixelsPerUnit;
        for (auto vertex = _vertices.begin(); const Orbit& orbit : _orbits) {
            const Vector2 center = orbit.PositionAt(time);
            // The ball's own x axis, one side long; (-right.y, right.x) is its y axis. At angle 0,
            // uv (0, 0) lands half a side left of and below the center, and uv (1, 1) half a side
            // right of and above it.
            const Vector2 right = Side * Vector2(std::cos(orbit.AngleAt(time)), std::sin(orbit.AngleAt(time)));
            for (const Vector2 uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
                *vertex++ = {(center + right * (uv.x - 0.5f) + Vector2(-right.y, right.x) * (uv.y - 0.5f)) / HalfView,
                             uv};
            }
        }
        glBindFramebuffer(GL_FRAMEBUFFER, _target.Framebuffer());
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(_program);
        glBindTexture(GL_TEXTURE_2D, _texture.Name());
        glBindVertexArray(_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
        // A vertex is four floats, 16 bytes, so 1000 balls send 64000 bytes each frame.
        glBufferData(GL_ARRAY_BUFFER, std::ssize(_vertices) * 16, _vertices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_orbits.size() * 6), GL_UNSIGNED_SHORT, nullptr);
        // Waits until the drawing is done, so that its time is counted here, as Graphics::Finish
        // does for the engine.
        glFinish();
    }

private:
    void AddShader(GLenum kind, const char* source) const {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(_program, shader);
    }

    std::vector<Orbit> _orbits;
    std::vector<glm::vec4> _vertices;
    // As large as the current screen.
    RenderTarget _target{Screen::Current().size};
    GpuTexture _texture{Vector2Int(BallPixels)};
    GLuint _program = glCreateProgram();
    GLuint _vertexArray = 0;
    std::array<GLuint, 2> _buffers{};
};

/// The two take turns frame by frame, so that whatever else the machine is doing slows both alike.
void SpritesAgainstBareLoop(benchmark::State& state) {
    BenchApplication application;
    const auto orbits = SpawnBalls(application, 1000);
    Graphics::DrawFrame();  // Also leaves the viewport and the blending as the bare loop needs them.
    // Declared after the application, so it is destroyed first.
    BareLoop bareLoop(orbits);

    Timings engine;
    Timings bare;
    for ([[maybe_unused]] auto _ : state) {
        // The step comes first, so the bare loop that follows draws the time to which the engine
        // has just moved.
        engine.Measure([&] {
            application.Step();
            state.counters["draw_calls"] = Graphics::DrawFrame().drawCalls;
            Graphics::Finish();
        });
        bare.Measure([&] { bareLoop.DrawFrame(static_cast<float>(Time::Now())); });
    }
    state.counters["engine_ms"] = engine.Median();
    state.counters["bare_ms"] = bare.Median();
    state.counters["ratio"] = engine.Median() / bare.Median();
}
// The benchmark's own time covers both loops together; only the counters tell them apart.
BENCHMARK(SpritesAgainstBareLoop)->Iterations(600)->Unit(benchmark::kMillisecond);

// Steps without drawing, so the cost of rendering stays out.
void UpdateObjects(benchmark::State& state) {
    BenchApplication application;
    SpawnBalls(application, state.range(0));
    for ([[maybe_unused]] auto _ : state) {
        application.Step();
    }
}
BENCHMARK(UpdateObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

/// Destroying every object at the top of the scene in one frame. Linear in their number when the time for each,
/// which the figure of items a second gives, stays the same.
void Teardown(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        // An optional, so that the application can be destroyed by hand while the timer is paused.
        // Left to the end of the scope, that would be timed.
        std::optional<BenchApplication> application(std::in_place);
        SpawnBalls(*application, state.range(0));
        application->Step();
        state.ResumeTiming();
        for (SceneObject* root : Shared<World>().Roots()) {
            root->Destroy();
        }
        // Timed as well, so that whatever Destroy leaves for the next frame is included.
        application->Step();
        state.PauseTiming();
        application.reset();
        state.ResumeTiming();
    }
    // Counts the balls only; the camera is one more root.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Teardown)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
