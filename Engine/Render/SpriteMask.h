#pragma once

#include <memory>
#include <optional>

#include "Engine/Render/Sortable.h"
#include "Engine/Render/Sprite.h"

namespace Engine {

/// An invisible shape that renderers with a mask interaction show inside or outside of; several masks add up.
/// Fields: "sprite", and for a range "frontOrder", "backOrder" and "sortingLayer" (without it, those orders of every
/// layer). A mask with a range affects only orders above the back one, up to and including the front one.
class SpriteMask : public Component {
public:
    static void Describe(TypeBuilder<SpriteMask>& type);

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

    void SetFrontSortingOrder(int order) { _frontOrder = order; }
    void SetBackSortingOrder(int order) { _backOrder = order; }

    bool Affects(const Sortable& sortable) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::shared_ptr<Sprite> _sprite;
    std::optional<SortingLayer> _sortingLayer;
    std::optional<int> _frontOrder;
    std::optional<int> _backOrder;
};

}  // namespace Engine
