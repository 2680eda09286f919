#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Render/Material.h"
#include "Engine/Render/Texture2D.h"

namespace Engine {

/// A rectangle of a texture on the graphics side.
struct TextureRegion {
    unsigned texture = 0;     ///< A GL texture name; 0 is none.
    Rect uv{{0, 0}, {1, 1}};  ///< A share of the texture's size on each axis, 0 to 1 from its bottom left.
    /// A share of the region on each axis, 0 to 1 from its bottom left, outside which drawing it changes no pixel.
    Rect content{{0, 0}, {1, 1}};
    bool opaque = false;  ///< Every texel of the texture is opaque, so that the region hides what lies under it.

    bool operator==(const TextureRegion&) const = default;
};

/// Gathers quads and draws them in as few calls as their states allow. Nothing is drawn until `Flush`, so that pictures
/// can go to the graphics side while a frame is gathered without waiting for what was drawn from them before.
class Batcher {
public:
    struct Vertex {
        Vector2 position;  ///< In the target's pixels.
        Vector2 uv;        ///< A share of the texture's size on each axis, 0 to 1.
        Pixel color;       ///< Premultiplied.

        bool operator==(const Vertex&) const = default;
    };

    enum class Stencil { Off, Write, Inside, Outside };

    struct State {
        unsigned texture = 0;  ///< A GL texture name; 0 is none.
        bool grey = false;
        BlendMode blend = BlendMode::Normal;
        Stencil stencil = Stencil::Off;
        std::optional<Rect> clip;
        /// A texture whose alpha multiplies the picture, and the region of the picture that it is stretched over.
        std::optional<TextureRegion> coverage;
        /// Its quads hide what lies under them, and are drawn without blending, which spares reading the target.
        bool opaque = false;

        bool operator==(const State&) const = default;
    };

    /// Needs no context until `Begin`.
    Batcher() = default;
    Batcher(const Batcher&) = delete;
    ~Batcher();

    /// Starts a picture in that framebuffer; 0 is the window. The target is cleared when the picture is first drawn.
    void Begin(unsigned framebuffer, Vector2Int size, Color background);
    /// Forgets what has been gathered, and draws nothing.
    void Discard();

    /// For the quads that follow. Changing it costs a draw call only if a quad is then added.
    State& NextState() { return _next; }

    /// The corners go round the quad.
    void Add(const std::array<Vertex, 4>& quad);
    /// Draws what has been gathered.
    void Flush();
    /// Draws the frame gathered since `Begin`, unless the frame last drawn this way was the same, in the same target,
    /// and no texture has been written since: the target then still shows it, and the frame is dropped. Answers
    /// whether it drew.
    bool FlushFrame(bool evenIfUnchanged = false);

    /// Empties the stencil for the quads that follow.
    void NewStencil();

    Texture2D ReadBack();
    /// One pixel of that, from the bottom left.
    Pixel ReadPixel(Vector2Int at);

    /// Once something has been drawn, builds the programs that the frames so far have done without, and stops doing
    /// without them. Until then, quads with no tint are drawn by a tinted program where the plain one is not built
    /// yet: their pixels are the same, and the first frame builds fewer programs.
    void BuildProgramsLeft();

    /// Since `Begin`.
    int DrawCalls() const { return _drawCalls; }
    int Quads() const { return _quadCount; }

private:
    struct Program {
        unsigned name;     ///< A GL program name.
        int pixelSize;     ///< A uniform location.
        int coverageRect;  ///< A uniform location.
    };

    /// Where a picture is drawn, and what it begins with.
    struct Target {
        unsigned framebuffer = 0;  ///< A GL framebuffer name; 0 is the window.
        Vector2Int size{0};        ///< Pixels.
        Color background;

        bool operator==(const Target&) const = default;
    };

    /// Quads drawn in one call.
    struct Batch {
        State state;
        int stencilValue;  ///< The value that its quads write to the stencil or test it against.
        bool clearsStencil;
        std::size_t first;      ///< The index of its first quad in `_quads`.
        std::size_t count = 0;  ///< Quads.
        /// Whether any of its quads is coloured; the others are drawn by a program that spares the multiply.
        bool tinted = false;

        bool operator==(const Batch&) const = default;
    };

    /// What the frame last drawn was made of.
    struct Drawn {
        bool known = false;  ///< False until a whole frame is drawn, and after one that was drawn in parts.
        Target target;
        std::uint64_t textureWrites = 0;  ///< `GpuTexture::Writes()` as it was drawn.
        std::vector<std::array<Vertex, 4>> quads;
        std::vector<Batch> batches;
    };

    void MakeBuffers();
    const Program& ProgramFor(const Batch& batch);
    /// Links the program with those switches unless it is linked.
    const Program& Built(const std::string& switches);
    void Apply(const Batch& batch);
    void ClearUnlessCleared();

    State _next;
    Target _target;
    bool _cleared = true;  ///< Whether the target has been cleared, or holds a drawn picture, since `Begin`.
    Drawn _drawn;
    std::vector<std::array<Vertex, 4>> _quads;
    std::vector<Batch> _batches;
    bool _stencilChanged = false;              ///< Since the last batch began.
    bool _clearStencil = false;                ///< Before the next batch.
    std::map<std::string, Program> _programs;  ///< By their switches.
    bool _doingWithout = true;                 ///< Whether plain programs are still left for later.
    std::vector<std::string> _programsLeft;    ///< The switches of plain programs done without.
    unsigned _vertexArray = 0;                 ///< A GL name; 0 until the buffers are made.
    std::array<unsigned, 2> _buffers{};
    int _stencilValue = 0;  ///< Each new stencil takes the next value, which spares clearing the buffer.
    int _drawCalls = 0;     ///< A count since `Begin`.
    int _quadCount = 0;     ///< A count since `Begin`.
};

}  // namespace Engine
