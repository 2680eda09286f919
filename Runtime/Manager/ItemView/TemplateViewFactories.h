/*
 * Supplies a factory that answers for the items it lists, copies a view template for them, and
 * connects the copy to its model and config. The classes at the end fix the template's parameters
 * for ads, packs, inventory items and upgrades, and add nothing else. Create returns the view
 * together with the function that later removes it, so the caller decides how long it lives.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Manager/ItemView/InventoryItemView.h"
#include "Runtime/Manager/ItemView/ItemViewFactory.h"
#include "Runtime/Manager/ItemView/StoreItemPackView.h"
#include "Runtime/Manager/ItemView/UpgradeItemView.h"

namespace Zorvane {

/// Makes a `View` from a template for each of its listed items, and gets the model from `Service`.
template <class ItemConfig, class View, class Service>
class TemplateViewFactory : public ScriptableItemViewFactory {
public:
    static void Describe(Engine::TypeBuilder<TemplateViewFactory>& type) {
        type.template Base<ScriptableItemViewFactory>()
            .Field("_configs", &TemplateViewFactory::_configs)
            .Field("_view", &TemplateViewFactory::_view)
            .Field("_viewConfig", &TemplateViewFactory::_viewConfig);
    }

    Created Create(const std::string& id, Engine::SceneObject& parent,
                   const IServiceLocator& serviceLocator) const override {
        // Checked before anything is instantiated: an unlisted id returns an empty result, which
        // lets a multi factory go on to its next entry.
        if (std::ranges::none_of(_configs, [&id](const auto& config) { return RequireItem(config).Id() == id; })) {
            return {};
        }
        View& view = Engine::Instantiate(*_view, &parent);
        // The model can come before the config because the ad and pack views draw nothing in
        // Redraw while their Config is null.
        view.SetModel(serviceLocator.Resolve<Service>().GetItem(id));
        view.SetConfig(_viewConfig);
        // Holds a reference to the view's object and tests it when called, so the function does
        // nothing if the object has already gone, for example along with its parent.
        return {view, [object = Engine::Ref(view.Owner())] {
                    if (object) {
                        object->Destroy();
                    }
                }};
    }

private:
    // Decides by id which items this factory serves; the model itself comes from the service.
    std::vector<std::shared_ptr<ItemConfig>> _configs;
    // The template that Create copies. It must be set once an item is listed, since it is
    // dereferenced without a check.
    Engine::Ref<View> _view;
    std::shared_ptr<ScriptableItemViewConfig> _viewConfig;
};

class ScriptableStoreItemAdFactory final
    : public TemplateViewFactory<ScriptableStoreItemConfig, StoreItemAdView, IStoreManager> {};

// Differs from the ad factory in the view alone, so one store item may be listed in both; in a
// multi factory the earlier of the two then makes the view.
class ScriptableStoreItemPackFactory final
    : public TemplateViewFactory<ScriptableStoreItemConfig, StoreItemPackView, IStoreManager> {};

class ScriptableInventoryItemFactory final
    : public TemplateViewFactory<ScriptableInventoryItemConfig, InventoryItemView, IInventoryManager> {};

class ScriptableUpgradeItemFactory final
    : public TemplateViewFactory<ScriptableUpgradeItemConfig, UpgradeItemView, IUpgradeManager> {};

}  // namespace Zorvane
