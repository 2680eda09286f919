#pragma once

#include "Engine/Scene/Component.h"

/// The screen on which hammers are spent.
class BuildingScene final : public Engine::Component {
public:
    void SetLevel(int) {}
    void LoadBuilding() {}
};
