#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvane {

/// Ticks its object round clockwise, once a second whatever the time scale.
class LoadingIconView : public Engine::Component {
protected:
    void OnCreated() override;
};

}  // namespace Zorvane
