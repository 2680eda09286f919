#pragma once

#include "Engine/Physics/Rigidbody.h"
#include "Runtime/Algorithm/Target/ITarget.h"

namespace Zorvane {

/// Is where a physics body is.
class Physics2DTarget final : public ITarget {
public:
    explicit Physics2DTarget(Engine::Rigidbody& body) : _body(body) {}

    Engine::Vector2 Position() const override { return _body->Position(); }

private:
    Engine::Ref<Engine::Rigidbody> _body;
};

}  // namespace Zorvane
