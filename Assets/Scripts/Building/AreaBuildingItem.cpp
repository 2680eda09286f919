/*
 * Fills in one entry of the area list in a single call to Init. The entry is first dressed as
 * open, then DeactivateUI changes over a locked one, and last the share that is built drives the
 * bar, the finished picture and the percentage together.
 */
#include "Assets/Scripts/Building/AreaBuildingItem.h"

#include <fmt/format.h>

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

using namespace Engine;

namespace App {

void AreaBuildingItem::Describe(TypeBuilder<AreaBuildingItem>& type) {
    type.Base<Component>()
        .Field("_backgroundImage", &AreaBuildingItem::_backgroundImage)
        .Field("_builtImage", &AreaBuildingItem::_builtImage)
        .Field("_areaIndex", &AreaBuildingItem::_areaIndex)
        .Field("_areaName", &AreaBuildingItem::_areaName)
        .Field("_slideCountText", &AreaBuildingItem::_slideCountText)
        .Field("_percentBar", &AreaBuildingItem::_percentBar)
        .Field("_slideBar", &AreaBuildingItem::_slideBar)
        .Field("_grayMaterial", &AreaBuildingItem::_grayMaterial)
        .Field("_topPanelImg", &AreaBuildingItem::_topPanelImg)
        .Field("_ribbonImg", &AreaBuildingItem::_ribbonImg)
        .Field("_lockObj", &AreaBuildingItem::_lockObj)
        .Field("_activeTextColor", &AreaBuildingItem::_activeTextColor)
        .Field("_deactivateTextColor", &AreaBuildingItem::_deactivateTextColor)
        .Field("_panelGray", &AreaBuildingItem::_panelGray)
        .Field("_completeLayer", &AreaBuildingItem::_completeLayer);
}

void AreaBuildingItem::Init(int index, const BuildingAreaInfo& info, bool active, float slideValue) {
    // Kept before ActiveUI runs, which reads both sprites from this copy.
    _buildingAreaInfo = info;
    ActiveUI();
    if (!active) {
        DeactivateUI();
    }
    _areaIndex->SetText(fmt::format("Area {0}", index + 1));
    _areaName->SetColor(active ? _activeTextColor : _deactivateTextColor);
    _areaName->SetText(info.nameArea);
    _slideBar->SetFillAmount(slideValue);
    // The share is read back from the bar, so picture and text agree with it. At 0.25 the text
    // says 25%; truncation turns 0.999 into 99%, so 100% waits for a full bar.
    _builtImage->SetColor(_builtImage->GetColor().WithAlpha(_slideBar->FillAmount()));
    _slideCountText->SetText(fmt::format("{0}%", Math::TruncateToInt(_slideBar->FillAmount() * 100)));
    if (_slideBar->FillAmount() == 1) {
        _percentBar->SetActive(false);
        _completeLayer->SetActive(true);
    }
}

void AreaBuildingItem::ActiveUI() {
    _backgroundImage->SetSprite(_buildingAreaInfo.activeSprite);
    _builtImage->SetSprite(_buildingAreaInfo.builtSprite);
    _percentBar->SetActive(true);
    _lockObj->SetActive(false);
}

// Reverses what ActiveUI has just set for the bar and the lock, so it has to run second. The
// finished picture is not greyed, as AddEntry gives a locked area a share of 0.
void AreaBuildingItem::DeactivateUI() {
    for (const Ref<Image>& image : {_backgroundImage, _ribbonImg, _topPanelImg}) {
        image->SetMaterial(_grayMaterial);
    }
    _percentBar->SetActive(false);
    _lockObj->SetActive(true);
}

}  // namespace App
