#pragma once

#include "Engine/Scene/Component.h"

namespace Services {

/// Lets its object, which lies at the top of a scene, outlive every scene load.
class DontDestroyObject final : public Engine::Component {
    void OnCreated() override { Owner().KeepAcrossScenes(); }
};

}  // namespace Services
