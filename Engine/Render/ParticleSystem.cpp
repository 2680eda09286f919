/*
 * Simulates particles and draws each as a sprite. A late update moves the living particles, then
 * emits new ones, then looks whether everything has ended, so a newborn is first drawn at age 0.
 * Playing, stopping and clearing act on all systems that `Family` finds, while each system
 * simulates only its own particles. `_emitting` says that new ones may come, and `_running` that
 * an end is still to be reported.
 */
#include "Engine/Render/ParticleSystem.h"

#include <numbers>

#include "Engine/Core/Time.h"
#include "Engine/Render/Painter.h"

namespace Engine {
namespace {

/// Gives every play of every system other particles, and the same ones in each run.
struct Seeds {
    // Default-constructed, so it begins with the standard's fixed seed.
    std::mt19937 next;
};

Vector2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

void Codec<FloatRange>::Read(FloatRange& value, const JsonReader& reader) {
    // A plain 3 becomes the range 3 to 3, and [3, 6] stays as it is.
    const Vector2 ends = reader.IsNumber() ? Vector2(reader.AsFloat()) : ReadValue<Vector2>(reader);
    value = {ends[0], ends[1]};
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Base<Renderer>()
        .Field("sprites", &ParticleSystem::_sprites)
        .Field("playOnEnable", &ParticleSystem::_playOnEnable)
        .Field("loop", &ParticleSystem::_loop)
        .Field("destroyWhenStopped", &ParticleSystem::_destroyWhenStopped)
        .Field("duration", &ParticleSystem::_duration)
        .Field("burst", &ParticleSystem::_burst)
        .Field("rate", &ParticleSystem::_rate)
        .Field("maxParticles", &ParticleSystem::_maxParticles)
        .Field("area", &ParticleSystem::_area)
        .Field("direction", &ParticleSystem::_direction)
        .Field("spread", &ParticleSystem::_spread)
        .Field("lifetime", &ParticleSystem::_lifetime)
        .Field("speed", &ParticleSystem::_speed)
        .Field("size", &ParticleSystem::_size)
        .Field("rotation", &ParticleSystem::_rotation)
        .Field("spin", &ParticleSystem::_spin)
        .Field("flutter", &ParticleSystem::_flutter)
        .Field("gravity", &ParticleSystem::_gravity)
        .Field("drag", &ParticleSystem::_drag)
        .Field("alignToVelocity", &ParticleSystem::_alignToVelocity)
        .Field("worldSpace", &ParticleSystem::_worldSpace)
        .Field("sizeOverLifetime", &ParticleSystem::_sizeOverLifetime)
        .Field("startColor", &ParticleSystem::_startColor)
        .Field("colorOverLifetime", &ParticleSystem::_colorOverLifetime)
        .Validate(&ParticleSystem::Check);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Family()) {
        system->Start();
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Family()) {
        // `_running` is left set, so the end is still reported once the last particle is gone.
        system->_emitting = false;
    }
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Family()) {
        system->_particles.clear();
    }
}

bool ParticleSystem::IsPlaying() const {
    const auto isBusy = [](const ParticleSystem* system) { return system->_emitting || !system->_particles.empty(); };
    return isBusy(this) || std::ranges::any_of(Family(), isBusy);
}

void ParticleSystem::Draw(Painter& painter) const {
    for (const Particle& particle : _particles) {
        // Stays below 1, because `Move` removes particles that reach their lifetime.
        const float life = particle.age / particle.lifetime;
        // The particle's own chance keeps its sprite the same from frame to frame.
        const Sprite* sprite = _sprites.empty() ? nullptr : PickKey(_sprites, particle.chance).get();
        // Scales the longer side to 1: a sprite of 2 by 1 becomes 1 by 0.5.
        const Vector2 shape = sprite ? sprite->Size() / std::max(sprite->Size().x, sprite->Size().y) : Vector2(1);
        const float growth = _sizeOverLifetime.empty() ? 1 : EvaluateKeys(_sizeOverLifetime, life);
        const Vector2 extents = shape * (particle.size * growth / 2);
        const Color tint = _colorOverLifetime ? _colorOverLifetime->Evaluate(life, particle.chance) : Color();
        painter.SetTransform(Placement(particle));
        painter.DrawSprite(sprite, {-extents, extents}, particle.color * tint);
    }
}

void ParticleSystem::OnEnabled() {
    Renderer::OnEnabled();
    if (_playOnEnable) {
        Start();
    }
}

void ParticleSystem::OnDisabled() {
    Renderer::OnDisabled();
    _particles.clear();
    _emitting = false;
    // Being disabled is not an end: no callback follows and nothing is destroyed.
    _running = false;
}

void ParticleSystem::OnLateUpdate() {
    Move(Time::Delta());
    if (_emitting) {
        Emit(Time::Delta());
    }
    // Waits for the systems below as well. Without `_running`, the end would be reported anew in
    // each update.
    if (_running && !IsPlaying()) {
        _running = false;
        if (_destroyWhenStopped) {
            Owner().Destroy();
        }
        // Calls a copy, so the callback may set another one while it runs. As `_running` is
        // already cleared, it may also start the system again.
        if (const auto callback = _onStopped) {
            callback();
        }
    }
}

void ParticleSystem::Check() const {
    // Both serve as divisors, for the place in the loop and for the share of life. Either end of a
    // range may be the smaller.
    if (_duration <= 0 || std::min(_lifetime.min, _lifetime.max) <= 0) {
        throw std::invalid_argument("duration and lifetime must be above 0");
    }
    if (_burst < 0 || _rate < 0 || _maxParticles < 0) {
        throw std::invalid_argument("burst, rate and maxParticles cannot be negative");
    }
}

std::vector<ParticleSystem*> ParticleSystem::Family() const {
    return Owner().GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Start() {
    // While it is emitting, a second start changes nothing. Particles left from an earlier play
    // live on.
    if (!std::exchange(_emitting, true)) {
        _random.seed(Shared<Seeds>().next());
        _running = true;
        _burstDue = true;
        _time = 0;
        _owed = 0;
    }
}

void ParticleSystem::Emit(float seconds) {
    // Whole particles are paid out and the rest is carried over: at 10 a second and steps of 0.25
    // s, 2.5 gives 2 particles, and the next 0.5 + 2.5 gives 3.
    _owed += _rate * seconds;
    Spawn(Math::FloorToInt(_owed));
    _owed -= std::floor(_owed);
    if (std::exchange(_burstDue, false)) {
        Spawn(_burst);
    }
    // Advanced only after spawning, so the share of the duration that colours new particles stays
    // below 1.
    _time += seconds;
    // A lone burst without a rate has nothing more to emit, so it ends at once instead of waiting
    // out the duration.
    if (_time >= _duration || (!_loop && _rate == 0)) {
        _time = 0;
        // A loop goes on with a new burst in the next update; otherwise emission ends here.
        _emitting = _burstDue = _loop;
    }
}

void ParticleSystem::Spawn(int count) {
    constexpr FloatRange Centered{-0.5f, 0.5f};
    constexpr FloatRange Chance{0, 1};
    // With 495 alive of 500, a burst of 12 yields 5; the other 7 are lost, not postponed.
    for (count = std::min(count, _maxParticles - ParticleCount()); count > 0; --count) {
        const Vector2 heading = Heading(_direction + _spread * Pick(Centered));
        // The braces draw the random numbers in the order written, so reordering the fields
        // changes what a seed produces.
        _particles.push_back({.origin = Owner().Position(),
                              .position = _area * Vector2{Pick(Centered), Pick(Centered)},
                              .velocity = heading * Pick(_speed),
                              .age = 0,
                              .lifetime = Pick(_lifetime),
                              .size = Pick(_size),
                              .rotation = Pick(_rotation),
                              .spin = Pick(_spin),
                              .flutter = Pick(_flutter),
                              .chance = Pick(Chance),
                              .color = _startColor.Evaluate(_time / _duration, Pick(Chance))});
    }
}

void ParticleSystem::Move(float seconds) {
    // Exponential, so that two half steps slow a particle as much as one whole step.
    const float slowing = std::exp(-_drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + _gravity * seconds) * slowing;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

float ParticleSystem::Pick(FloatRange range) {
    // Works for reversed ranges too, and can reach the far end exactly.
    return Math::Lerp(range.min, range.max, static_cast<float>(_random()) / static_cast<float>(_random.max()));
}

Matrix4 ParticleSystem::Placement(const Particle& particle) const {
    const Vector2 flight = Math::Normalized(particle.velocity);
    // A rotation of 0 points up, hence the 90 degrees. A particle at rest has no direction of
    // flight and falls back to its rotation.
    const Vector2 up = _alignToVelocity && flight != Vector2(0) ? flight : Heading(particle.rotation + 90);
    // Squeezes and flips the sprite along its up axis: with 2 tumbles a second it is upside down
    // at 0.25 s. Without flutter the factor is 1.
    const float tumble = std::cos(particle.flutter * particle.age * 2 * std::numbers::pi_v<float>);
    const Matrix4 local({up.y, -up.x, 0, 0}, {up * tumble, 0, 0}, {0, 0, 1, 0}, {particle.position, 0, 1});

    Matrix4 emitter = Owner().LocalToWorld();
    if (_worldSpace) {
        // Only the position is held at the birthplace; rotation and scale still follow the object.
        emitter[3] = {particle.origin, 0, 1};
    }
    return emitter * local;
}

}  // namespace Engine
