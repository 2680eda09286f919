#pragma once

#include <string>

#include "Engine/Scene/SceneObject.h"

/// Something that a cleaning tool on the same object does as it works, such as drawing its stroke.
class IAction {
public:
    virtual ~IAction() = default;

    virtual const std::string& ActionKey() const = 0;
    virtual void SetActionKey(std::string key) = 0;
    virtual Engine::SceneObject& SceneObject() const = 0;

    /// `position` is the finger's, in the world.
    virtual void Action(Engine::Vector3 position) = 0;
    /// Tells it that a tool drives it from now on.
    virtual void InitAction() = 0;
};
