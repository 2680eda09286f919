#pragma once

#include <string>
#include <vector>

#include "Engine/UI/Text.h"
#include "Runtime/Manager/ItemView/AbstractItemView.h"

namespace Zorvane {

/// A view with an icon, a name, a description and a price: what the inventory and upgrade views share.
template <class TModel, class TObserver, class Interface, class ItemConfig>
class ItemCardView : public AbstractItemView<TModel, TObserver, Interface> {
public:
    using ConfigLegacy = LegacyIcon<ItemConfig>;

    static void Describe(Engine::TypeBuilder<ItemCardView>& type) {
        type.template Base<AbstractItemView<TModel, TObserver, Interface>>()
            .Field("_configs", &ItemCardView::_configs)
            .Field("_icon", &ItemCardView::_icon)
            .Field("_nameText", &ItemCardView::_nameText)
            .Field("_descriptionText", &ItemCardView::_descriptionText)
            .Field("_costText", &ItemCardView::_costText);
    }

protected:
    /// Shows all that can change while the model stays.
    virtual void ShowState(const TModel& model) = 0;

    void Redraw(TModel& model) final {
        this->ShowIcon(*_icon, _configs);
        if (_nameText) {
            _nameText->SetText(model.Name());
        }
        if (_descriptionText) {
            _descriptionText->SetText(model.Description());
        }
        ShowState(model);
    }

    /// The first direct cost, or `textWhenNone`.
    void ShowCost(const TModel& model, const std::string& textWhenNone) {
        const auto costs = model.Costs();
        _costText->SetText(costs.empty() ? textWhenNone : std::to_string(costs.front().Amount()));
    }

private:
    std::vector<ConfigLegacy> _configs;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _nameText;         ///< Optional.
    Engine::Ref<Engine::Text> _descriptionText;  ///< Optional.
    Engine::Ref<Engine::Text> _costText;
};

}  // namespace Zorvane
