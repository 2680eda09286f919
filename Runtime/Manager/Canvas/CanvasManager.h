#pragma once

#include <vector>

#include "Engine/UI/Canvas.h"
#include "Runtime/Core/ServiceConfig.h"
#include "Runtime/Manager/Canvas/ICanvasManager.h"

namespace Zorvane {

/// Creates the persistent canvas as it is built.
class CanvasManager final : public ICanvasManager {
public:
    static void Describe(Engine::TypeBuilder<CanvasManager>& type);

    explicit CanvasManager(Engine::Vector2 staticCanvasSize);

    Engine::Canvas& StaticCanvas() const override;
    Engine::Canvas& CurrentCanvas() const override;
    void PushCanvas(Engine::Canvas& canvas) override { _items.emplace_back(canvas); }
    void PopCanvas() override;

private:
    void RequireItems() const;

    std::vector<Engine::Ref<Engine::Canvas>> _items;
};

namespace Internal {

/// The asset for the service list's canvas slot.
class ScriptableCanvasManagerConfig final : public ScriptableServiceConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableCanvasManagerConfig>& type);

    const Engine::Type& Service() const override { return Engine::TypeOf<ICanvasManager>(); }
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;

private:
    Engine::Vector2 _staticCanvasSize{0};  ///< Canvas units: the persistent canvas's reference resolution.
};

}  // namespace Internal
}  // namespace Zorvane
