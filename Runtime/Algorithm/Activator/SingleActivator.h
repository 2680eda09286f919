#pragma once

#include "Runtime/Algorithm/Activator/IActivator.h"

namespace Zorvane {

/// Fires once at each `Begin`.
class SingleActivator final : public IActivator {
public:
    void Begin(Engine::Ref<IActivatorListener> listener) override { listener->OnActivate(); }
    void End() override {}
    void ProcessUpdate(float) override {}
};

}  // namespace Zorvane
