#pragma once

#include "Runtime/Core/ServiceConfig.h"
#include "Runtime/Manager/Canvas/ICanvasManager.h"
#include "Runtime/Manager/PopUp/IPopUpManager.h"
#include "Runtime/Manager/PopUp/PopUp.h"

namespace Zorvane {

/// What a pop-up looks like, and for how many seconds it rises, stays and fades.
class IPopUpManagerConfig {
public:
    virtual ~IPopUpManagerConfig() = default;

    virtual float MoveDuration() const = 0;
    virtual float WaitDuration() const = 0;
    virtual float FadeDuration() const = 0;
    virtual const Zorvane::PopUp& PopUp() const = 0;
};

/// Each message is a pop-up of its own, under the current canvas.
class PopUpManager final : public IPopUpManager {
public:
    static void Describe(Engine::TypeBuilder<PopUpManager>& type);

    PopUpManager(std::shared_ptr<ICanvasManager> canvasManager, std::shared_ptr<const IPopUpManagerConfig> config)
        : _canvasManager(std::move(canvasManager)), _config(std::move(config)) {}

    void Show(std::string content) override;

private:
    std::shared_ptr<ICanvasManager> _canvasManager;
    std::shared_ptr<const IPopUpManagerConfig> _config;
};

namespace Internal {

/// The asset for the service list's pop-up slot.
class ScriptablePopUpManagerConfig final : public ScriptableServiceConfig, public IPopUpManagerConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptablePopUpManagerConfig>& type);

    const Engine::Type& Service() const override { return Engine::TypeOf<IPopUpManager>(); }
    ServiceTypes DependentServices() const override { return TypesOf<ICanvasManager>(); }
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;

    float MoveDuration() const override { return _moveDuration; }
    float WaitDuration() const override { return _waitDuration; }
    float FadeDuration() const override { return _fadeDuration; }
    const Zorvane::PopUp& PopUp() const override { return *_popUp; }

private:
    float _moveDuration = 0.5f;  ///< Seconds.
    float _waitDuration = 0;     ///< Seconds.
    float _fadeDuration = 0.5f;  ///< Seconds.
    Engine::Ref<Zorvane::PopUp> _popUp;
};

}  // namespace Internal
}  // namespace Zorvane
