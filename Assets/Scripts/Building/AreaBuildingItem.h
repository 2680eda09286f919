#pragma once

#include "Assets/Scripts/Building/AreaBuildingConfig.h"
#include "Engine/Render/Material.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace App {

/// One entry of the area list: locked, under way or finished.
class AreaBuildingItem final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AreaBuildingItem>& type);

    /// `index` counts from 0, and is shown from 1. `slideValue` is the share that is built.
    void Init(int index, const BuildingAreaInfo& info, bool active, float slideValue);

    /// The way on to the next entry.
    Engine::SceneObject& PanelGray() const { return *_panelGray; }

private:
    void ActiveUI();
    void DeactivateUI();

    Engine::Ref<Engine::Image> _backgroundImage;
    Engine::Ref<Engine::Image> _builtImage;  ///< Over the background, as opaque as the area is built.
    Engine::Ref<Engine::Text> _areaIndex;
    Engine::Ref<Engine::Text> _areaName;
    Engine::Ref<Engine::Text> _slideCountText;
    Engine::Ref<Engine::SceneObject> _percentBar;
    Engine::Ref<Engine::Image> _slideBar;
    Engine::Material _grayMaterial;
    Engine::Ref<Engine::Image> _topPanelImg;
    Engine::Ref<Engine::Image> _ribbonImg;
    Engine::Ref<Engine::SceneObject> _lockObj;
    Engine::Color _activeTextColor;
    Engine::Color _deactivateTextColor;
    Engine::Ref<Engine::SceneObject> _panelGray;
    Engine::Ref<Engine::SceneObject> _completeLayer;

    BuildingAreaInfo _buildingAreaInfo;
};

}  // namespace App
