#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "Engine/Render/Gradient.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

namespace Engine {

/// A number picked anew for each particle. In JSON, [least, greatest] or just a number.
struct FloatRange {
    float min = 0;  ///< In the units of the field that it stands for.
    float max = 0;  ///< In the units of the field that it stands for.
};

template <>
struct Codec<FloatRange> {
    static void Read(FloatRange& value, const JsonReader& reader);
};

/// Throws out small sprites. Every member of the first private block is a field, named without its underscore. Lengths
/// are in the object's local units (so under a canvas, scale the object by about 100), angles in degrees.
///
///     "ParticleSystem": {"sprites": ["./drop.svg"], "burst": 12, "speed": [3, 6], "spread": 90, "gravity": [0, -14]}
class ParticleSystem : public Renderer {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Starts to emit from the beginning, unless it is emitting. These three also reach the systems below its object.
    void Play();
    /// Ends the emission; the particles live on.
    void Stop();
    void Clear();

    /// Emitting, or some particles are still alive; here or in a system below.
    bool IsPlaying() const;
    bool IsStopped() const { return !IsPlaying(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    /// Called each time it has played to its end.
    void SetStoppedCallback(std::function<void()> callback) { _onStopped = std::move(callback); }

    const ParticleColor& StartColor() const { return _startColor; }
    void SetStartColor(ParticleColor color) { _startColor = std::move(color); }
    const std::optional<ParticleColor>& ColorOverLifetime() const { return _colorOverLifetime; }
    void SetColorOverLifetime(std::optional<ParticleColor> color) { _colorOverLifetime = std::move(color); }

    void Draw(Painter& painter) const override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateUpdate() override;

private:
    std::vector<std::shared_ptr<Sprite>> _sprites;  ///< Each particle takes one; without any it is a square.
    bool _playOnEnable = true;
    bool _loop = false;
    bool _destroyWhenStopped = false;      ///< Destroys its object once it has played to its end.
    float _duration = 1;                   ///< Seconds of emission, or of one loop.
    int _burst = 0;                        ///< Particles at the start of each loop.
    float _rate = 0;                       ///< Particles a second.
    int _maxParticles = 500;               ///< A count alive at once.
    Vector2 _area{0};                      ///< Local units: the size of the box in which they start.
    float _direction = 90;                 ///< Degrees, counter-clockwise from the right.
    float _spread = 360;                   ///< Degrees: the width of the fan round that direction.
    FloatRange _lifetime{1, 1};            ///< Seconds.
    FloatRange _speed{2, 2};               ///< Local units a second.
    FloatRange _size{0.3f, 0.3f};          ///< Local units along the sprite's longer side.
    FloatRange _rotation;                  ///< Degrees, counter-clockwise: the start.
    FloatRange _spin;                      ///< Degrees a second, counter-clockwise.
    FloatRange _flutter;                   ///< Tumbles a second, as of falling paper.
    Vector2 _gravity{0};                   ///< Local units a second squared.
    float _drag = 0;                       ///< The rate at which speed decays, a second.
    bool _alignToVelocity = false;         ///< Turns the sprite's top the way it flies.
    bool _worldSpace = false;              ///< Particles stay behind when the object moves.
    std::vector<float> _sizeOverLifetime;  ///< Factors, evenly spaced over the life.
    ParticleColor _startColor;
    std::optional<ParticleColor> _colorOverLifetime;  ///< Multiplies the start colour.

    struct Particle {
        Vector2 origin;    ///< World units: where the object was at its birth.
        Vector2 position;  ///< Local units, from the emitter or from its origin.
        Vector2 velocity;  ///< Local units a second.
        float age;         ///< Game seconds since its birth.
        float lifetime;    ///< Seconds.
        float size;        ///< Local units along the sprite's longer side.
        float rotation;    ///< Degrees, counter-clockwise.
        float spin;        ///< Degrees a second.
        float flutter;     ///< Tumbles a second.
        float chance;      ///< A share, 0 to 1; picks its sprite and its colour over the lifetime.
        Color color;
    };

    void Check() const;
    std::vector<ParticleSystem*> Family() const;
    void Start();
    void Emit(float seconds);
    void Spawn(int count);
    void Move(float seconds);
    float Pick(FloatRange range);
    Matrix4 Placement(const Particle& particle) const;

    std::vector<Particle> _particles;
    std::minstd_rand _random;  ///< Its own, so that decoration never changes the game's draws.
    std::function<void()> _onStopped;
    bool _emitting = false;
    bool _running = false;  ///< From `Play` until the end has been reported.
    bool _burstDue = false;
    float _time = 0;  ///< Game seconds into the emission or the loop.
    float _owed = 0;  ///< The fraction of a particle that the rate has not yet paid out.
};

}  // namespace Engine
