#pragma once

#include "Assets/Scripts/Level/Core/IActionRealtime.h"
#include "Assets/Scripts/Level/Entities/BaseEntity.h"

/// Once its wait list is dead, fills the progress bar over a time. Without a player status it does nothing.
class AutoCallTimeCounterProcessBar final : public Engine::Component, public IActionRealtime {
public:
    static void Describe(Engine::TypeBuilder<AutoCallTimeCounterProcessBar>& type);

private:
    void OnCreated() override;
    void Step();

    EntityList _waitEntitiesKilled;
    float _duration = 0;  ///< Seconds.
    bool _completed = false;
};
