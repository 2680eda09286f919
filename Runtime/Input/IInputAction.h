#pragma once

namespace Zorvane {

/// An input binding: it joins an interaction to what the game does about it.
class IInputAction {
public:
    virtual ~IInputAction() = default;

    virtual void ProcessUpdate(float delta) = 0;
    virtual void Dispose() = 0;
};

}  // namespace Zorvane
