#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace GamePlay::Activity {

/// Deactivates its object a while after its first frame.
class AutoDisable final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AutoDisable>& type);

    void DisableObj() { Owner().SetActive(false); }

private:
    void OnFirstFrame() override;

    float duration = 3;  ///< Seconds.
};

/// Kills the entities of a key whose position lies in its box collider, at any depth.
class Remove final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Remove>& type);

private:
    void OnUpdate() override;

    std::string key = "smear";
};

}  // namespace GamePlay::Activity
