#pragma once

namespace Zorvane {

/// One job that an entity world runs in each of its steps.
class IActivity {
public:
    virtual ~IActivity() = default;

    virtual void ProcessUpdate(float delta) = 0;
};

}  // namespace Zorvane
