#pragma once

#include "Runtime/Manager/Pool/IObjectPool.h"

namespace Zorvane {

/// Copies one template. Asked for another type than the template's, it logs that and copies it all the same.
class PrefabComponentFactory final : public IComponentFactory {
public:
    explicit PrefabComponentFactory(Engine::Component& prefab) : _prefab(prefab) {}

    Engine::Component& Create(const Engine::Type& type) override;

private:
    Engine::Ref<Engine::Component> _prefab;
};

namespace Internal {

/// Moves what another factory makes under one node, keeping its local placement.
class ViewComponentFactory final : public IComponentFactory {
public:
    ViewComponentFactory(std::shared_ptr<IComponentFactory> factory, Engine::SceneObject& view)
        : _factory(std::move(factory)), _view(view) {}

    Engine::Component& Create(const Engine::Type& type) override;

private:
    std::shared_ptr<IComponentFactory> _factory;
    Engine::Ref<Engine::SceneObject> _view;
};

}  // namespace Internal

namespace FactoryExtensions {

/// A factory whose new instances lie under `view`.
std::shared_ptr<IComponentFactory> AddView(std::shared_ptr<IComponentFactory> factory, Engine::SceneObject& view);

}  // namespace FactoryExtensions
}  // namespace Zorvane
