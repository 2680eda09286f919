#pragma once

#include "Runtime/Manager/Entity/EntityFactory.h"

namespace Zorvane {

/// Shows a designer what a definition will create.
template <class T>
class IObjectPreview {
public:
    virtual ~IObjectPreview() = default;

    /// Empty before the first update.
    virtual Engine::Ref<T> Preview() const = 0;
    virtual void UpdatePreview() = 0;
};

/// Marks an object that holds a preview, and keeps the preview's registry and world alive.
class PreviewMarker final : public Engine::Component {
public:
    /// Replaces the previews under `parent` with a new, empty one at `offset`, and answers its registry.
    static IServiceLocator& Replace(Engine::SceneObject& parent, Engine::Vector3 offset,
                                    std::shared_ptr<EntityFactory> factory);

private:
    ServiceLocator _serviceLocator;
};

/// Builds a `T` in a world of its own, which is never stepped, under a child of `parent` named "Preview".
template <class T>
class EntityPreview final : public IObjectPreview<T> {
public:
    EntityPreview(Engine::SceneObject& parent, Engine::Vector3 offset, std::shared_ptr<EntityFactory> factory,
                  std::function<T&(IServiceLocator&)> build)
        : _parent(parent), _offset(offset), _factory(std::move(factory)), _build(std::move(build)) {}

    Engine::Ref<T> Preview() const override { return _preview; }
    void UpdatePreview() override { _preview = _build(PreviewMarker::Replace(*_parent, _offset, _factory)); }

private:
    Engine::Ref<Engine::SceneObject> _parent;
    Engine::Vector3 _offset;  ///< The parent's local units.
    std::shared_ptr<EntityFactory> _factory;
    std::function<T&(IServiceLocator&)> _build;
    Engine::Ref<T> _preview;
};

}  // namespace Zorvane
