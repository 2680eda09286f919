#pragma once

#include "Assets/Scripts/Level/Core/Constants.h"
#include "Engine/Scene/Component.h"

/// Moves a piece to another sorting layer once it has settled in its hole. On a child, it says where a restack puts
/// that child: just in front of, or behind, the nearest ancestor that has one too.
class ChangeSortingLayer final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ChangeSortingLayer>& type);

    /// Chooses the layer, before its first frame.
    void Init(SortLayerEnum sortLayer);
    bool ChildOnTopParent() const { return _childOnTopParent; }
    float SpaceAxisZWithParent() const { return std::abs(_spaceAxisZWithParent); }

private:
    void OnFirstFrame() override;
    void ChangeLayer() const;

    std::string _sortingLayerName;  ///< Empty for a mere marker.
    bool _useIndexOrderLayer = false;
    int _indexOrderLayer = 0;  ///< A sorting order.
    bool _changeSameForChilds = true;
    bool _childOnTopParent = true;
    float _spaceAxisZWithParent = 0.0001f;  ///< World units of z; nothing reads it.
};
