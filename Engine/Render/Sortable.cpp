/*
 * Registers the sorting fields and keeps a component on the shared stage for as long as it is
 * enabled.
 */
#include "Engine/Render/Sortable.h"

#include <fmt/format.h>

#include "Engine/Core/System.h"
#include "Engine/Render/Stage.h"

namespace Engine {

void Sortable::Describe(TypeBuilder<Sortable>& type) {
    type.Base<Component>().Field("sortingLayer", &Sortable::_sortingLayer).Field("order", &Sortable::_order);
}

void Sortable::SetSortingLayerName(std::string_view name) {
    const auto layers = EnumMembers<SortingLayer>();
    const auto layer = std::ranges::find(layers, name, &EnumMember::name);
    if (layer == layers.end()) {
        throw std::invalid_argument(fmt::format("There is no sorting layer \"{}\"", name));
    }
    // Reached only when the name was found, so a throw leaves the old layer in place.
    _sortingLayer = static_cast<SortingLayer>(layer->value);
}

void Sortable::OnEnabled() {
    Shared<Stage>().Add(*this);
}

void Sortable::OnDisabled() {
    Shared<Stage>().Remove(*this);
}

}  // namespace Engine
