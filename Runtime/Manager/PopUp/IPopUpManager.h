#pragma once

#include <string>

namespace Zorvane {

/// Floats a short text over the current screen, where it fades away by itself.
class IPopUpManager {
public:
    virtual ~IPopUpManager() = default;

    virtual void Show(std::string content) = 0;
};

}  // namespace Zorvane
