#pragma once

#include "Engine/UI/Text.h"
#include "Runtime/Manager/ItemView/AbstractItemView.h"
#include "Runtime/Manager/Store/IStoreItem.h"

namespace Zorvane {

/// Shows what a rewarded ad grants: the item's own icon and its first gain. Showing the ad is up to the observers.
class StoreItemAdView : public AbstractItemView<IStoreItem, IStoreItemViewObserver, IStoreItemPackView> {
public:
    static void Describe(Engine::TypeBuilder<StoreItemAdView>& type);

protected:
    void Initialize() override;
    /// Waits for a `Config`.
    void Redraw(IStoreItem& model) override;

private:
    Engine::Ref<Engine::Button> _buyButton;  ///< Optional.
    Engine::Ref<Engine::Text> _gainText;
    Engine::Ref<Engine::Image> _gainIcon;
};

/// Shows a pack as the ad view does, and its first cost as the price.
class StoreItemPackView final : public StoreItemAdView {
public:
    static void Describe(Engine::TypeBuilder<StoreItemPackView>& type);

private:
    void Redraw(IStoreItem& model) override;

    Engine::Ref<Engine::Text> _costText;
    Engine::Ref<Engine::Image> _costIcon;
};

}  // namespace Zorvane
