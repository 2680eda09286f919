#pragma once

#include <functional>

#include "Engine/Physics/Rigidbody.h"
#include "Runtime/Algorithm/Agent/Move/IMoveAgent.h"

namespace Zorvane {

/// What the agents share: the speed, the direction and the listener, which may be null or die first.
class BaseMoveAgent : public IMoveAgent {
public:
    float Speed() const override { return _speed; }
    void SetPosition(Engine::Vector2 position) override;
    std::optional<Engine::Vector2> Direction() const override { return _direction; }
    void SetDirection(std::optional<Engine::Vector2> direction) override;

protected:
    BaseMoveAgent(float speed, Engine::Ref<IMoveAgentListener> listener)
        : _speed(speed), _listener(std::move(listener)) {}

    virtual void Place(Engine::Vector2 position) = 0;

private:
    float _speed;  ///< Units of its position a second: local units, or world units for a body.
    Engine::Ref<IMoveAgentListener> _listener;
    std::optional<Engine::Vector2> _direction;
};

/// Moves an object's local position. `zTransformer` gives the depth for each point.
class OrthoMoveAgent final : public BaseMoveAgent {
public:
    OrthoMoveAgent(Engine::SceneObject& transform, float speed, std::function<float(Engine::Vector2)> zTransformer,
                   Engine::Ref<IMoveAgentListener> listener = {});

    Engine::Vector2 Position() const override { return _transform->LocalPosition(); }

private:
    void Place(Engine::Vector2 position) override;

    Engine::Ref<Engine::SceneObject> _transform;
    std::function<float(Engine::Vector2)> _zTransformer;
};

/// Moves a physics body.
class Physics2DMoveAgent final : public BaseMoveAgent {
public:
    Physics2DMoveAgent(Engine::Rigidbody& body, float speed, Engine::Ref<IMoveAgentListener> listener = {})
        : BaseMoveAgent(speed, std::move(listener)), _body(body) {}

    Engine::Vector2 Position() const override { return _body->Position(); }

private:
    void Place(Engine::Vector2 position) override { _body->SetPosition(position); }

    Engine::Ref<Engine::Rigidbody> _body;
};

}  // namespace Zorvane
