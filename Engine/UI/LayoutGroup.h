#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Engine/UI/RectTransform.h"

namespace Engine {

/// Tells the layout group above its object how to treat it. Without one, an object keeps its rectangle's size.
class LayoutElement : public Component {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    std::optional<float> PreferredWidth() const { return _preferredWidth; }
    std::optional<float> PreferredHeight() const { return _preferredHeight; }
    void SetPreferredWidth(float width);
    void SetPreferredHeight(float height);

    /// When above 0, its length in a row or column is this share of the room that the others leave.
    float Flexible() const { return _flexible; }
    /// Whether the group leaves it where it is.
    bool IsIgnored() const { return _ignored; }

private:
    std::optional<float> _preferredWidth;
    std::optional<float> _preferredHeight;
    float _flexible = 0;  ///< A weight in the sharing of the spare room; 0 takes none.
    bool _ignored = false;
};

/// Arranges its active children, in any frame in which they, their order or their sizes have changed. All groups have
/// "padding" (`Insets`), "alignment" (`Alignment`, the centre by default), and "fitWidth" and "fitHeight", which size
/// the group's own rectangle to what it holds.
class LayoutGroup : public Component {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    /// Arranges the groups on `root` and below it now, instead of at the end of the frame.
    static void ForceRebuild(SceneObject& root);

    /// Says that `object` has changed size, which concerns a group on it and one on its parent.
    static void Invalidate(const SceneObject& object);

    /// Called by the engine. False when there was nothing to do.
    bool ArrangeIfChanged();

protected:
    struct Item {
        RectTransform* rect;
        Vector2 size;       ///< Canvas units.
        float flexible;     ///< A weight in the sharing of the spare room.
        Vector2 offset{0};  ///< Canvas units, of its top left corner from that of the content, with y down.
    };

    /// Sets the items' offsets, and their sizes where it decides them, and answers the size of all together.
    /// `room` is 0 along an axis that is fitted.
    virtual Vector2 Arrange(std::span<Item> items, Vector2 room) const = 0;

    /// The alignment as a fraction with y down.
    Vector2 Bias() const;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool HaveChildrenChanged() const;
    std::vector<Item> CollectItems();
    void Rebuild();

    Insets _padding;
    Alignment _alignment = Alignment::Center;
    bool _fitWidth = false;
    bool _fitHeight = false;
    bool _stale = true;
    std::vector<Ref<SceneObject>> _arranged;  ///< The children that were active then.
};

/// A row or a column, with "spacing" between the children. "expand" stretches them across it.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(TypeBuilder<LinearLayout>& type);

protected:
    explicit LinearLayout(int axis) : _axis(axis) {}

    Vector2 Arrange(std::span<Item> items, Vector2 room) const override;

private:
    int _axis;           ///< 0 lays out along x, 1 along y.
    float _spacing = 0;  ///< Canvas units.
    bool _expand = false;
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
};

/// Rows of cells of one "cellSize", with "spacing" [x, y]. Without "columns", as many as fit.
class GridLayout : public LayoutGroup {
public:
    static void Describe(TypeBuilder<GridLayout>& type);

protected:
    Vector2 Arrange(std::span<Item> items, Vector2 room) const override;

private:
    Vector2 _cellSize{100};  ///< Canvas units.
    Vector2 _spacing{0};     ///< Canvas units.
    int _columns = 0;        ///< A count; 0 fits as many as there is room for.
};

}  // namespace Engine
