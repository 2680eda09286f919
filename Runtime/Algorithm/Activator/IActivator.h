#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Task.h"

namespace Zorvane {

class IActivatorListener {
public:
    virtual ~IActivatorListener() = default;

    /// The action, which the activator may wait for.
    virtual Engine::Task<> OnActivate() = 0;
};

/// Decides when an action fires, in the time that its owner feeds it.
class IActivator {
public:
    virtual ~IActivator() = default;

    virtual void Begin(Engine::Ref<IActivatorListener> listener) = 0;
    virtual void End() = 0;
    virtual void ProcessUpdate(float delta) = 0;
};

}  // namespace Zorvane
