/*
 * Gathers quads into batches of equal state and draws each batch with one OpenGL ES call. A frame
 * starts with `Begin`, goes on with `Add`, and `NewStencil` for each new mask, and ends in
 * `FlushFrame`; `Flush` draws early what has been gathered so far. `_next` is the state for quads
 * to come, and `_drawn` a copy of the last frame drawn whole, by which an equal one is skipped.
 * Programs are built when a batch first needs them and kept by their `#define` switches.
 */
#include "Engine/Render/Batcher.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "Engine/Render/GpuTexture.h"

namespace Engine {
namespace {

constexpr std::size_t MostQuads = 16384;  // As many as 16-bit indices reach.
// The most that 8 bits hold. Masks are numbered from 1, as a clear leaves 0.
constexpr int LastStencilValue = 255;
constexpr Pixel White{255, 255, 255, 255};

/// Every quad lies flat on the target (w is 1), so a coordinate needs no perspective division at each pixel. Where the
/// driver lets it be said, saying so spares a software rasteriser that work.
constexpr const char* Interpolation = R"(
#ifdef GL_NV_shader_noperspective_interpolation
#extension GL_NV_shader_noperspective_interpolation : require
#define FLAT_ON_TARGET noperspective
#else
#define FLAT_ON_TARGET
#endif
)";

// Positions are pixels from the bottom left and `pixelSize` is 2 / size: on a target 800 wide, x =
// 400 becomes 400 * 2 / 800 - 1 = 0, the middle. The tint is flat, so each triangle takes it from
// its last corner, and a quad's corners should agree.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 pixelSize;
FLAT_ON_TARGET out vec2 pictureUv;
#ifdef TINTED
flat out vec4 tint;
#endif

void main() {
    pictureUv = uv;
#ifdef TINTED
    tint = color;
#endif
    gl_Position = vec4(position * pixelSize - 1.0, 0.0, 1.0);
})";

constexpr const char* FragmentShader = R"(
precision highp float;
uniform highp sampler2D picture;
uniform highp sampler2D coverage;
uniform vec4 coverageRect;
FLAT_ON_TARGET in vec2 pictureUv;
#ifdef TINTED
flat in vec4 tint;
#endif
out vec4 result;

void main() {
    result = texture(picture, pictureUv);
#ifdef TINTED
    result *= tint;
#endif
#ifdef COVERED
    result *= texture(coverage, (pictureUv - coverageRect.xy) / coverageRect.zw).a;
#endif
#ifdef GREY
    result.rgb = vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114)));
#endif
#ifdef CUTOUT
    if (result.a < 0.5) discard;
#endif
})";

GLuint Link(const std::string& switches) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, body] : {std::pair{GL_VERTEX_SHADER, VertexShader}, {GL_FRAGMENT_SHADER, FragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        // The order matters: the version must come first, the extension before any declaration,
        // and the switches before the body that tests them.
        const std::array sources{"#version 300 es\n", Interpolation, switches.c_str(), body};
        glShaderSource(shader, sources.size(), sources.data(), nullptr);
        // Not checked here: a shader that fails to compile makes the link fail, which is reported
        // below.
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks it; the shader lives on while the program has it attached.
        glDeleteShader(shader);
    }
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        glDeleteProgram(program);
        throw std::runtime_error(fmt::format("Cannot build the shaders: {}", log.data()));
    }
    return program;
}

void Switch(GLenum feature, bool on) {
    (on ? glEnable : glDisable)(feature);
}

void DescribeAttribute(GLuint index, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // Bytes are normalised, so a colour's 255 arrives as 1.0, while floats are taken as they are.
    glVertexAttribPointer(index, size, type, type == GL_UNSIGNED_BYTE, sizeof(Batcher::Vertex),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

Batcher::~Batcher() {
    if (_vertexArray == 0) {
        return;  // Nothing was drawn, and there may be no context.
    }
    for (const auto& [switches, program] : _programs) {
        glDeleteProgram(program.name);
    }
    glDeleteBuffers(2, _buffers.data());
    glDeleteVertexArrays(1, &_vertexArray);
}

void Batcher::MakeBuffers() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < MostQuads; ++quad) {
        // Two triangles a quad; the second quad gets 4, 5, 6, 4, 6, 7.
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(quad * 4 + corner);
        }
    }
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(2, _buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    // The vertex array remembers this binding, so it must be bound by now. It does not remember
    // the one of `GL_ARRAY_BUFFER`, which is why `Begin` and `Flush` bind that again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(indices))), indices.data(),
                 GL_STATIC_DRAW);
}

void Batcher::Begin(unsigned framebuffer, Vector2Int size, Color background) {
    if (_vertexArray == 0) {
        MakeBuffers();
    }
    Discard();
    _target = {framebuffer, size, background};
    // The clear waits until something is flushed, so that `FlushFrame` can still leave an
    // unchanged picture alone.
    _cleared = false;
    _drawCalls = 0;
    _quadCount = 0;

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Batcher::ClearUnlessCleared() {
    if (std::exchange(_cleared, true)) {
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _target.framebuffer);
    // A clear obeys the scissor and the colour mask, which the last batch may have left set.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const Color premultiplied = _target.background.WithAlpha(1) * _target.background.a;
    glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Batcher::Add(const std::array<Vertex, 4>& quad) {
    // Only the last batch is joined, which keeps the order of drawing: states A, B, A make three
    // batches.
    if (_batches.empty() || _stencilChanged || _next != _batches.back().state || _batches.back().count == MostQuads) {
        // The first batch after `NewStencil` takes the clear with it, so that the next ones do not
        // wipe the mask.
        _batches.push_back({_next, _stencilValue, std::exchange(_clearStencil, false), _quads.size()});
        _stencilChanged = false;
    }
    _quads.push_back(quad);
    Batch& batch = _batches.back();
    ++batch.count;
    // One coloured corner gives the whole batch the tinted program, which leaves its white quads
    // as they are.
    batch.tinted =
        batch.tinted || std::ranges::any_of(quad, [](const Vertex& corner) { return corner.color != White; });
}

void Batcher::Discard() {
    _quads.clear();
    _batches.clear();
    _next = {};
    // Makes the next `NewStencil` ask for a clear, whatever the stencil holds by then.
    _stencilValue = LastStencilValue;
    _stencilChanged = false;
    _clearStencil = false;
}

bool Batcher::FlushFrame(bool evenIfUnchanged) {
    if (_cleared) {
        // Part of the frame has been drawn already, as when a texture had to change under it.
        _drawn.known = false;
        Flush();
        return true;
    }
    // Equal quads can still look different when a texture was written to, hence the count of
    // writes.
    if (!evenIfUnchanged && _drawn.known && _drawn.target == _target && _drawn.textureWrites == GpuTexture::Writes() &&
        _drawn.quads == _quads && _drawn.batches == _batches) {
        Discard();
        _cleared = true;  // The target holds the picture already.
        return false;
    }
    _drawn.known = true;
    _drawn.target = _target;
    _drawn.textureWrites = GpuTexture::Writes();
    // Copied before `Flush`, which empties both lists.
    _drawn.quads = _quads;
    _drawn.batches = _batches;
    Flush();
    return true;
}

void Batcher::Flush() {
    // Comes before the check for batches, so that an empty frame still shows its background.
    ClearUnlessCleared();
    if (_batches.empty()) {
        return;
    }
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(_quads))), _quads.data(), GL_STREAM_DRAW);
    for (const Batch& batch : _batches) {
        if (batch.clearsStencil) {
            glDisable(GL_SCISSOR_TEST);
            glClear(GL_STENCIL_BUFFER_BIT);
        }
        Apply(batch);
        // The indices start from 0 for every batch, so the attributes are moved instead. This lets
        // 16-bit indices serve any number of quads: for a batch that starts at quad 20000, index 0
        // is that quad's first corner.
        const std::size_t start = batch.first * sizeof(_quads.front());
        DescribeAttribute(0, 2, GL_FLOAT, start + offsetof(Vertex, position));
        DescribeAttribute(1, 2, GL_FLOAT, start + offsetof(Vertex, uv));
        DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, start + offsetof(Vertex, color));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count * 6), GL_UNSIGNED_SHORT, nullptr);
        ++_drawCalls;
        _quadCount += static_cast<int>(batch.count);
    }
    // The state and the stencil value are kept, so quads added after an early flush go on in the
    // same mask.
    _quads.clear();
    _batches.clear();
}

void Batcher::NewStencil() {
    // A new number stands in for a clear: older masks no longer match it. After 255 the numbers
    // run out, so the stencil is cleared and counting starts again at 1.
    if (_stencilValue == LastStencilValue) {
        _clearStencil = true;
        _stencilValue = 0;
    }
    ++_stencilValue;
    _stencilChanged = true;
}

Pixel Batcher::ReadPixel(Vector2Int at) {
    Flush();
    Pixel pixel;
    // Reads the framebuffer that is bound, and `Flush` binds the target only when it clears: no
    // other may be bound since.
    glReadPixels(at.x, at.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return pixel.Unpremultiplied();
}

Texture2D Batcher::ReadBack() {
    Flush();
    Texture2D picture(_target.size);
    glReadPixels(0, 0, _target.size.x, _target.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    for (Pixel& pixel : picture.Pixels()) {
        pixel = pixel.Unpremultiplied();
    }
    return picture;
}

const Batcher::Program& Batcher::ProgramFor(const Batch& batch) {
    const State& state = batch.state;
    // The switches are put together in a fixed order, since the text is the key to the program.
    const std::string rest = std::string(state.coverage ? "#define COVERED\n" : "") +
                             (state.grey ? "#define GREY\n" : "") +
                             (state.stencil == Stencil::Write ? "#define CUTOUT\n" : "");
    const std::string tinted = "#define TINTED\n" + rest;
    if (batch.tinted) {
        return Built(tinted);
    }
    // While `_doingWithout` holds, a missing plain program is only noted, once, for
    // `BuildProgramsLeft`, and no frame waits for it to be built.
    if (_doingWithout && !_programs.contains(rest)) {
        // Its white tint changes nothing: the plain program would only spare the multiply.
        if (std::ranges::find(_programsLeft, rest) == _programsLeft.end()) {
            _programsLeft.push_back(rest);
        }
        return Built(tinted);
    }
    return Built(rest);
}

const Batcher::Program& Batcher::Built(const std::string& switches) {
    if (!_programs.contains(switches)) {
        const GLuint name = Link(switches);
        glUseProgram(name);
        // Sets the program in use, hence the call before it. `picture` stays at unit 0, the
        // default.
        glUniform1i(glGetUniformLocation(name, "coverage"), 1);
        _programs[switches] = {name, glGetUniformLocation(name, "pixelSize"),
                               glGetUniformLocation(name, "coverageRect")};
    }
    return _programs[switches];
}

void Batcher::BuildProgramsLeft() {
    if (_vertexArray == 0) {
        return;  // Nothing has been drawn yet.
    }
    _doingWithout = false;
    for (const std::string& switches : std::exchange(_programsLeft, {})) {
        Built(switches);
    }
}

// Sets all the state a batch depends on, so nothing carries over from the one before.
void Batcher::Apply(const Batch& batch) {
    const State& state = batch.state;
    const Program& program = ProgramFor(batch);
    glUseProgram(program.name);
    glUniform2f(program.pixelSize, 2 / Vector2(_target.size).x, 2 / Vector2(_target.size).y);
    if (state.coverage) {
        const Rect& uv = state.coverage->uv;
        glUniform4f(program.coverageRect, uv.min.x, uv.min.y, uv.Size().x, uv.Size().y);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, state.coverage->texture);
        // The picture's texture is bound next, and belongs on unit 0.
        glActiveTexture(GL_TEXTURE0);
    }
    glBindTexture(GL_TEXTURE_2D, state.texture);
    // Normal blending of an opaque source gives the source, so nothing of the target needs reading.
    Switch(GL_BLEND, !state.opaque || state.blend != BlendMode::Normal || state.coverage.has_value());
    glBlendEquation(state.blend == BlendMode::Max ? GL_MAX : GL_FUNC_ADD);

    Switch(GL_SCISSOR_TEST, state.clip.has_value());
    if (state.clip) {
        // The edges are rounded, not the size, so clips that share an edge still meet: 10.4 to
        // 20.6 becomes 10 to 21. A clip turned inside out gets size 0, as OpenGL refuses a
        // negative one.
        const Vector2Int min = glm::round(state.clip->min);
        const Vector2Int max = glm::round(state.clip->max);
        glScissor(min.x, min.y, std::max(0, max.x - min.x), std::max(0, max.y - min.y));
    }

    const bool writing = state.stencil == Stencil::Write;
    Switch(GL_STENCIL_TEST, state.stencil != Stencil::Off);
    // A mask goes into the stencil only and leaves the picture untouched.
    glColorMask(!writing, !writing, !writing, !writing);
    glStencilOp(GL_KEEP, GL_KEEP, writing ? GL_REPLACE : GL_KEEP);
    const GLenum test = state.stencil == Stencil::Inside ? GL_EQUAL : GL_NOTEQUAL;
    glStencilFunc(writing ? GL_ALWAYS : test, batch.stencilValue, 0xff);
}

}  // namespace Engine
