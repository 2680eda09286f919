#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Content/Asset.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Manager/ItemView/IItemView.h"

namespace Zorvane {

/// Makes the views of some items.
class IItemViewFactory {
public:
    /// Both are empty when no view was made.
    struct Created {
        Engine::Ref<IItemView> view;
        std::function<void()> destroy;
    };

    virtual ~IItemViewFactory() = default;

    virtual Created Create(const std::string& id, Engine::SceneObject& parent,
                           const IServiceLocator& serviceLocator) const = 0;
};

class ScriptableItemViewFactory : public Engine::Asset, public IItemViewFactory {
public:
    static void Describe(Engine::TypeBuilder<ScriptableItemViewFactory>& type);
};

/// Asks several factories in turn, until one makes a view.
class ScriptableMultiItemViewFactory final : public ScriptableItemViewFactory {
public:
    static void Describe(Engine::TypeBuilder<ScriptableMultiItemViewFactory>& type);

    Created Create(const std::string& id, Engine::SceneObject& parent,
                   const IServiceLocator& serviceLocator) const override;

private:
    std::vector<std::shared_ptr<ScriptableItemViewFactory>> _itemViewFactories;
};

}  // namespace Zorvane
