#pragma once

#include <string>

#include "Assets/Scripts/Level/Core/IActionRealtime.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

class IProcessBarStatus {
public:
    virtual ~IProcessBarStatus() = default;

    virtual Engine::SceneObject& SceneObject() const = 0;

    /// 0..1. Below 1 the bar shows; at 1 it shrinks away, and takes no amounts until it has.
    virtual void SetAmount(float value) = 0;

    /// Fills the bar evenly over `time` seconds, for one caller at a time.
    virtual void RegisterTimeCounter(float time, std::string caller) = 0;

    virtual void Activate() = 0;

    /// Hides and empties it.
    virtual void Deactivate() = 0;
};

/// The progress bar of a level's current step.
class ProcessBarStatus final : public Engine::Component, public IProcessBarStatus, public IActionRealtime {
public:
    static void Describe(Engine::TypeBuilder<ProcessBarStatus>& type);

    Engine::SceneObject& SceneObject() const override { return Owner(); }
    void SetAmount(float value) override;
    void RegisterTimeCounter(float time, std::string caller) override;
    void Activate() override;
    void Deactivate() override;

private:
    void OnCreated() override;
    void Step(float delta);

    Engine::Ref<Engine::Image> _slicedFilledImage;
    Engine::Ref<Engine::Text> _processText;

    bool _timeCounterRunning = false;
    float _counter = 0;     ///< Seconds of the running count; stops while paused.
    float _timeTarget = 0;  ///< Seconds that the count fills the bar in.
    std::string _callerTimeCounterEvent;
    Engine::Vector3 _cachedLocalScale{1};  ///< Scale factors, as at its creation.
};
