#pragma once

#include <memory>

namespace Engine {

class Type;

/// The root of scene objects, components and assets: whatever a `Ref` or a content file can point at.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// True once the destroy hooks have run. The memory may live on, for a flow that is still awaiting.
    bool IsDestroyed() const { return _destroyed; }

protected:
    Object() = default;

    void MarkDestroyed() { _destroyed = true; }

private:
    bool _destroyed = false;
};

}  // namespace Engine
