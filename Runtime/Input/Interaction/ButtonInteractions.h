#pragma once

#include <memory>

#include "Runtime/Input/IInputDetector.h"
#include "Runtime/Input/IInputInteraction.h"

namespace Zorvane {

/// Performs once its detector has been triggered for `duration` without a break, and is true until the release.
class HoldInteraction : public InputInteraction<bool> {
public:
    HoldInteraction(std::shared_ptr<IInputDetector> detector, float duration)
        : _detector(std::move(detector)), _duration(duration) {}

    bool Value() const override { return _performed; }
    void ProcessUpdate(float delta) override;
    void Dispose() override { _detector->Dispose(); }

private:
    std::shared_ptr<IInputDetector> _detector;
    float _duration;  ///< Seconds that the press must last.
    bool _performed = false;
    float _elapsed = 0;  ///< Seconds since the press began.
};

/// Performs once for each press, at its start.
class PressInteraction final : public HoldInteraction {
public:
    explicit PressInteraction(std::shared_ptr<IInputDetector> detector) : HoldInteraction(std::move(detector), 0) {}
};

}  // namespace Zorvane
