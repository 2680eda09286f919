#pragma once

#include "Assets/Scripts/Level/Touch/EntityBackgroundTrigger.h"

/// Gives a press on its object to a tool: the finger that comes down on the fruit or the ticket picks up the knife or
/// the coin that works on it, and goes on with it in hand.
class TouchAndHandOver final : public EntityBackgroundTrigger {
public:
    static void Describe(Engine::TypeBuilder<TouchAndHandOver>& type);

private:
    void TouchDown(Engine::Vector3 position) override;

    Objects _tools;  ///< The first of them that is shown takes the finger.
    EntityList _waitEntityKilled;
};
