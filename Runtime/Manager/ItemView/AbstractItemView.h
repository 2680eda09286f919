#pragma once

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Runtime/Manager/ItemView/IItemView.h"
#include "Runtime/Manager/ItemView/ItemEvent.h"

namespace Zorvane {

/// What all item views share. The view shows a `TModel`, tells its `TObserver`s, and implements `Interface`.
template <class TModel, class TObserver, class Interface>
class AbstractItemView : public Engine::Component,
                         public ObserverManager<std::shared_ptr<IItemViewObserver>, Interface> {
public:
    static void Describe(Engine::TypeBuilder<AbstractItemView>& type) {
        type.template Base<Component, Interface, IItemView>().Field("_onModelUpdated",
                                                                    &AbstractItemView::_onModelUpdated);
    }

    std::shared_ptr<IItem> Model() const final { return _model; }

    void SetModel(std::shared_ptr<IItem> model) final {
        auto typed = std::dynamic_pointer_cast<TModel>(model);
        if (model && !typed) {
            throw std::invalid_argument("Cannot cast the item " + model->Id() + " to " +
                                        Engine::NameOf(typeid(TModel)));
        }
        if (typed != _model) {
            _model = std::move(typed);
            if (_initialized) {
                ApplyModel();
            }
        }
    }

    std::shared_ptr<IItemViewConfig> Config() const final { return _config; }

    void SetConfig(std::shared_ptr<IItemViewConfig> config) final {
        if (config != _config) {
            _config = std::move(config);
            if (_config && _model) {
                Redraw(*_model);
            }
        }
    }

    /// Its item is null when the model has been taken away.
    ItemEvent<TModel>& OnModelUpdated() { return _onModelUpdated; }

protected:
    /// Once, at creation: the place to bind the buttons.
    virtual void Initialize() = 0;

    /// Subscribes to a new model. The handle is disposed when the model or the view goes.
    virtual void UpdateModel(TModel& /*model*/, IObserverHandle& /*handle*/) {}

    /// There may be no `Config` yet.
    virtual void Redraw(TModel& model) = 0;

    void OnCreated() override {
        Initialize();
        _initialized = true;
        ApplyModel();
    }

    void OnDestroyed() override { _handle.Dispose(); }

    /// Has a press of the button, if there is one, reported to the observers while there is a model.
    template <class Callback>
    void Bind(const Engine::Ref<Engine::Button>& button, Callback callback) {
        if (!button) {
            return;
        }
        button->AddListener(*this, [this, callback] {
            if (const auto model = _model) {
                ObserverManagerExtensions::DispatchEvent<TObserver, IItemViewObserver>(
                    *this, [&](TObserver& observer) { (observer.*callback)(*model); });
            }
        });
    }

    /// Shows the model's icon from `Config`, or while there is none, from its entry in `legacyEntries`.
    template <class Entry>
    void ShowIcon(Engine::Image& image, const std::vector<Entry>& legacyEntries) const {
        if (_config) {
            image.SetSprite(_config->FindIcon(_model->Id()));
        } else {
            const Entry* entry = FindItemEntry(legacyEntries, _model->Id());
            image.SetSprite(entry ? entry->sprite : nullptr);
        }
        image.SetEnabled(image.GetSprite() != nullptr);  // Without a sprite it would draw a plain box.
    }

private:
    void ApplyModel() {
        _handle.Dispose();
        const auto model = _model;
        if (model) {
            UpdateModel(*model, _handle);
            Redraw(*model);
        }
        _onModelUpdated.Raise(model.get());
    }

    ItemEvent<TModel> _onModelUpdated;
    bool _initialized = false;
    std::shared_ptr<TModel> _model;
    std::shared_ptr<IItemViewConfig> _config;
    ObserverHandle _handle;
};

/// An icon written in a view's template, for as long as the view has no `Config`.
template <class ItemConfig>
struct LegacyIcon {
    static void Describe(Engine::TypeBuilder<LegacyIcon>& type) {
        type.Field("item", &LegacyIcon::item).Field("sprite", &LegacyIcon::sprite);
    }

    std::shared_ptr<ItemConfig> item;
    std::shared_ptr<Engine::Sprite> sprite;
};

}  // namespace Zorvane
