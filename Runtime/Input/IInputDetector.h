#pragma once

namespace Zorvane {

/// Tells whether a raw input is held at this moment.
class IInputDetector {
public:
    virtual ~IInputDetector() = default;

    virtual bool IsTriggered() const = 0;
    virtual void Dispose() = 0;
};

}  // namespace Zorvane
