#pragma once

#include <memory>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

// Behaviours that make a level start differently each time.

/// Scatters objects over a rectangle, and keeps them in the play area.
class DropRandom final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DropRandom>& type);

private:
    void OnFirstFrame() override;

    std::vector<Engine::Ref<Engine::SceneObject>> _gameObjects;
    Engine::Ref<Engine::SceneObject> _dropCenter;  ///< Its position shifts the rectangle from the play view's.
    float _radiusAxisX = 5;                        ///< World units: half the rectangle's width.
    float _radiusAxisY = 5;                        ///< World units: half the rectangle's height.
};

namespace GamePlay::Activity {

/// Scatters copies of templates as its children, at once or one after another. A pause does not hold it.
class AddRandomObjects final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AddRandomObjects>& type);

private:
    void OnFirstFrame() override;
    Engine::Task<> Scatter(int count);
    void Place();
    const Engine::SceneObject& GetTemplate() const;

    std::vector<Engine::Ref<Engine::SceneObject>> templates;
    int minCount = 3;                     ///< A count.
    int maxCount = 10;                    ///< A count.
    Engine::Vector2 size{15};             ///< Local units: how far from its own position, each way.
    bool deltaAngle = false;              ///< Turns each object by `deltaEulerAngles` more than the one before.
    float _deltaDeviationSpawn = 0;       ///< World units, each way, that each object after the first strays by.
    Engine::Vector3 deltaEulerAngles{0};  ///< Degrees.
    float _minDelay = 0;                  ///< Seconds after each object.
    float _maxDelay = 1;                  ///< Seconds after each object, at most; 0 places them all at once.

    Engine::Vector3 _deltaEulerAngles{0};  ///< Degrees: the turn that the next object takes.
    Engine::Vector3 _lastSpawn{0};         ///< World units: where the last object went.
};

/// Shows one of its sprites, drawn anew each time it is enabled.
class RandomSprite final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RandomSprite>& type);

private:
    void OnEnabled() override;

    std::vector<std::shared_ptr<Engine::Sprite>> Sprites;
};

/// Multiplies its scale by one random factor.
class ScaleRandom final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ScaleRandom>& type);

private:
    void OnFirstFrame() override;

    float minScale = 1;  ///< A factor.
    float maxScale = 2;  ///< A factor.
};

/// Deals its targets each other's positions, so that none keeps its own.
class ShufflePosition final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShufflePosition>& type);

private:
    void OnCreated() override;

    std::vector<Engine::Ref<Engine::SceneObject>> targets;
};

}  // namespace GamePlay::Activity
