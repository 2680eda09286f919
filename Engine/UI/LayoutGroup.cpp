/*
 * Arranges children in rows, columns and grids. ArrangeIfChanged rebuilds a group that is marked
 * stale or whose active children differ from those last arranged. Rebuild collects the items, lets
 * the derived class's Arrange set sizes and offsets, fits its own rectangle where asked, and then
 * places the children. Changes of size are not found by comparison but have to be reported through
 * Invalidate.
 */
#include "Engine/UI/LayoutGroup.h"

#include <algorithm>
#include <ranges>

#include "Engine/UI/UISystem.h"

namespace Engine {

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    type.Base<Component>()
        .Field("preferredWidth", &LayoutElement::_preferredWidth)
        .Field("preferredHeight", &LayoutElement::_preferredHeight)
        .Field("flexible", &LayoutElement::_flexible)
        .Field("ignored", &LayoutElement::_ignored);
}

void LayoutElement::SetPreferredWidth(float width) {
    _preferredWidth = width;
    LayoutGroup::Invalidate(Owner());
}

void LayoutElement::SetPreferredHeight(float height) {
    _preferredHeight = height;
    LayoutGroup::Invalidate(Owner());
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Base<Component>()
        .Field("padding", &LayoutGroup::_padding)
        .Field("alignment", &LayoutGroup::_alignment)
        .Field("fitWidth", &LayoutGroup::_fitWidth)
        .Field("fitHeight", &LayoutGroup::_fitHeight);
}

void LayoutGroup::ForceRebuild(SceneObject& root) {
    // The two passes rely on parents being listed before their children.
    const auto groups = root.GetComponentsInChildren<LayoutGroup>();
    const auto rebuild = [](LayoutGroup* group) {
        if (group->IsEnabled()) {
            group->Rebuild();
        }
    };
    // Fitted sizes travel outwards, and then imposed ones inwards.
    std::ranges::for_each(groups | std::views::reverse, rebuild);
    std::ranges::for_each(groups, rebuild);
}

void LayoutGroup::Invalidate(const SceneObject& object) {
    // A group on the object has a new room to fill, and one on its parent has an item of a new
    // size.
    for (const SceneObject* holder : {&object, static_cast<const SceneObject*>(object.Parent())}) {
        if (auto* group = holder ? holder->GetComponent<LayoutGroup>() : nullptr) {
            group->_stale = true;
        }
    }
}

bool LayoutGroup::ArrangeIfChanged() {
    const bool changed = _stale || HaveChildrenChanged();
    if (changed) {
        Rebuild();
    }
    return changed;
}

Vector2 LayoutGroup::Bias() const {
    const Vector2 fraction = ToFraction(_alignment);
    // Turns y over, so that a top alignment gives 0 and leaves no slack above the content.
    return {fraction.x, 1 - fraction.y};
}

void LayoutGroup::OnEnabled() {
    // Children may have changed while it was off.
    _stale = true;
    Shared<UISystem>().Add(*this);
}

void LayoutGroup::OnDisabled() {
    Shared<UISystem>().Remove(*this);
}

bool LayoutGroup::HaveChildrenChanged() const {
    const SceneObject& owner = Owner();
    // Walks the children and the remembered list in step, moving on only at active ones. If A, B,
    // C were arranged and B is now inactive, C meets B and counts as a change; entries left over
    // at the end mean that the last ones are gone.
    auto known = _arranged.begin();
    for (int index = 0; index < owner.ChildCount(); ++index) {
        const SceneObject& child = owner.Child(index);
        if (child.IsActiveSelf() && (known == _arranged.end() || known++->Get() != &child)) {
            return true;
        }
    }
    return known != _arranged.end();
}

std::vector<LayoutGroup::Item> LayoutGroup::CollectItems() {
    std::vector<Item> items;
    _arranged.clear();
    for (SceneObject* child : Owner().Children()) {
        if (!child->IsActiveSelf()) {
            continue;
        }
        // Remembered even if it is skipped below, because HaveChildrenChanged compares all active
        // children and would otherwise report a change each time.
        _arranged.emplace_back(child);
        auto* rect = child->GetComponent<RectTransform>();
        const auto* element = GetEnabled<LayoutElement>(*child);
        if (!rect || (element && element->IsIgnored())) {
            continue;
        }
        Item& item = items.emplace_back(Item{rect, rect->Size(), element ? element->Flexible() : 0});
        if (element) {
            // Each axis falls back to the rectangle's present size by itself.
            item.size = {element->PreferredWidth().value_or(item.size.x),
                         element->PreferredHeight().value_or(item.size.y)};
        }
    }
    return items;
}

void LayoutGroup::Rebuild() {
    auto& own = Owner().GetOrAddComponent<RectTransform>();
    const glm::bvec2 fitted(_fitWidth, _fitHeight);
    std::vector<Item> items = CollectItems();
    // An own width of 300 with 20 of padding leaves a room of 280, or 0 if the width is fitted.
    const Vector2 content = Arrange(items, glm::mix(own.Size() - _padding.Total(), Vector2(0), fitted));
    // Has to come before the room is read below, which depends on the final size.
    if (glm::any(fitted)) {
        own.SetSize(glm::mix(own.Size(), content + _padding.Total(), fitted));
    }

    const Rect room = _padding.Shrink(own.LocalRect());
    // With a room of 280 and content of 200, centring puts 40 before it. Content larger than the
    // room gives negative slack and sticks out according to the alignment.
    const Vector2 slack = (room.Size() - content) * Bias();
    for (const auto& [rect, size, flexible, offset] : items) {
        if (size != rect->Size()) {
            rect->SetSize(size);
        }
        // Offsets run down from the top, but local positions run up. With the room's top at 100,
        // no slack, an offset of 30 and a height of 20, the bottom is at 50, and a pivot in the
        // middle puts the child at 60.
        const Vector2 bottomLeft(room.min.x + slack.x + offset.x, room.max.y - slack.y - offset.y - size.y);
        SceneObject& child = rect->Owner();
        child.SetLocalPosition({bottomLeft + size * rect->Pivot(), child.LocalPosition().z});
    }
    // Cleared last, so that an Invalidate raised by the resizing above does not bring on another
    // rebuild.
    _stale = false;
}

void LinearLayout::Describe(TypeBuilder<LinearLayout>& type) {
    type.Base<LayoutGroup>().Field("spacing", &LinearLayout::_spacing).Field("expand", &LinearLayout::_expand);
}

Vector2 LinearLayout::Arrange(std::span<Item> items, Vector2 room) const {
    // Without items, the unsigned count minus one would wrap around.
    if (items.empty()) {
        return {0, 0};
    }
    const int along = _axis;
    const int across = 1 - _axis;
    // What is left for flexible items. In a room of 300 with a spacing of 10, one item of 80 and
    // two with weights 1 and 3 leave 200, shared as 50 and 150.
    float spare = room[along] - _spacing * static_cast<float>(items.size() - 1);
    float shares = 0;
    float thickness = 0;
    for (const Item& item : items) {
        spare -= item.flexible > 0 ? 0 : item.size[along];
        shares += std::max(item.flexible, 0.0f);
        thickness = std::max(thickness, item.size[across]);
    }
    // On a fitted axis the room is 0, so the thickest item decides.
    if (_expand && room[across] > 0) {
        thickness = room[across];
    }

    float length = 0;
    for (Item& item : items) {
        if (item.flexible > 0) {
            // The sum of weights is above 0 here, as this item is part of it. On a fitted axis
            // nothing is spare, and the length becomes 0.
            item.size[along] = std::max(spare, 0.0f) * item.flexible / shares;
        }
        if (_expand) {
            item.size[across] = thickness;
        }
        item.offset[along] = length;
        item.offset[across] = (thickness - item.size[across]) * Bias()[across];
        length += item.size[along] + _spacing;
    }
    Vector2 content(thickness);
    // Takes off the spacing that was added after the last item.
    content[along] = length - _spacing;
    return content;
}

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridLayout::_cellSize)
        .Field("spacing", &GridLayout::_spacing)
        .Field("columns", &GridLayout::_columns);
}

Vector2 GridLayout::Arrange(std::span<Item> items, Vector2 room) const {
    const Vector2 pitch = _cellSize + _spacing;
    // The last cell needs no spacing after it, so one is added to the room: for cells of 100, a
    // spacing of 10 and a room of 320, 330 / 110 gives 3 columns. A fitted width has no room and
    // so gets a single column unless a count is set.
    const int columns = _columns > 0 ? _columns : std::max(1, Math::FloorToInt((room.x + _spacing.x) / pitch.x));
    Vector2 content(0);
    for (int index = 0; Item & item : items) {
        // Fills row by row: with 3 columns, index 5 is row 1, column 2.
        const auto [row, column] = std::div(index++, columns);
        item.size = _cellSize;
        item.offset = pitch * Vector2(column, row);
        // Keeps the furthest extent, so a last row that is not full does not narrow the content.
        content = glm::max(content, item.offset + _cellSize);
    }
    return content;
}

}  // namespace Engine
