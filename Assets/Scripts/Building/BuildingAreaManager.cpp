/*
 * Builds the menu's list of areas and leads from an entry to its building. Init resolves the
 * services, empties the list, sizes the content and walks the areas in order, passing AddEntry
 * what remains of the used hammers once the earlier areas are paid for. The sign of that remainder
 * decides whether an entry is open, and each open entry after the first scrolls the list on by
 * one.
 */
#include "Assets/Scripts/Building/BuildingAreaManager.h"

#include <fmt/format.h>

#include "Assets/Scripts/Building/AreaBuildingItem.h"
#include "Assets/Scripts/Building/BuildingDataManager.h"
#include "Assets/Scripts/Level/Core/Constants.h"
#include "Assets/Scripts/Services/Audio.h"
#include "Assets/Scripts/UI/Navigation.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollView.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Manager/Audio/IAudioManager.h"
#include "Runtime/Manager/Log/ILogManager.h"
#include "Runtime/Manager/Store/IStoreManager.h"

using namespace Engine;
using namespace Zorvane;

namespace App {
namespace {

constexpr float ScrollDuration = 0.25f;

}  // namespace

void BuildingAreaManager::Describe(TypeBuilder<BuildingAreaManager>& type) {
    type.Base<Component, IBuildingAreaManager>()
        .Field("_scrollRect", &BuildingAreaManager::_scrollRect)
        .Field("areaBuildingConfig", &BuildingAreaManager::areaBuildingConfig)
        .Inject(&BuildingAreaManager::_logManager)
        .Inject(&BuildingAreaManager::_audioManager)
        .Inject(&BuildingAreaManager::_storeManager)
        .Inject(&BuildingAreaManager::_buildingDataManager);
}

void BuildingAreaManager::Init() {
    ServiceLocator::Instance().ResolveInjection(*this);
    ClearContainer();
    const auto& areas = areaBuildingConfig->AreaBuildingInfos();
    _currentItem = 1;
    _amountItem = static_cast<int>(areas.size());
    _heightItem = areaBuildingConfig->AreaBuildingPrefab().RequireComponent<RectTransform>().SizeDelta().y;

    RectTransform& content = _scrollRect->Content();
    content.SetSize({content.Size().x, _heightItem * static_cast<float>(_amountItem)});
    content.SetAnchoredPosition(Vector2(0));
    int usedHammer = _buildingDataManager->UsedHammer();
    // With costs 10, 20 and 30 and 15 hammers used, the entries get 15, 5 and -15: finished, a
    // quarter built and locked.
    for (int index = 0; index < _amountItem; ++index) {
        AddEntry(index, usedHammer);
        usedHammer -= areas[index].buildingConfig->MaxHammer();
    }
}

void BuildingAreaManager::AddEntry(int index, int usedHammer) {
    const BuildingAreaInfo& area = areaBuildingConfig->AreaBuildingInfos()[index];
    const bool open = usedHammer >= 0;
    const int cost = area.buildingConfig->MaxHammer();
    // The comparison with the cost comes first, so an open area that costs nothing counts as
    // finished and there is no division by 0.
    const float fill = usedHammer >= cost ? 1 : open ? static_cast<float>(usedHammer) / static_cast<float>(cost) : 0;

    auto& entry = Instantiate(areaBuildingConfig->AreaBuildingPrefab(), &_scrollRect->Content().Owner());
    entry.Owner().SetName(fmt::format("{0}{1}", "areaBuilding", index + 1));
    entry.RequireComponent<RectTransform>().SetAnchoredPosition({0, _heightItem * static_cast<float>(index)});
    entry.Init(index, area, open, fill);
    entry.PanelGray().SetActive(index + 1 < _amountItem);

    auto& button = entry.RequireComponent<Button>();
    button.SetInteractable(open);
    if (open) {
        // The config and the remainder are fixed when the list is built, but the balance is read
        // at the press.
        button.AddListener(*this, [this, config = area.buildingConfig, usedHammer] {
            OnBuildingPressed(*config, _storeManager->GetBalance(StoreItemId::Hammer), usedHammer);
        });
        ShowNewestArea(index);
    }
}

// Open entries come before locked ones, so the calls made during Init end at the newest open one.
// Three open areas of height 200 call Next twice and bring the content to -400.
void BuildingAreaManager::ShowNewestArea(int index) {
    if (index != 0) {
        Next();
    }
}

void BuildingAreaManager::Next() {
    if (_currentItem >= _amountItem) {
        return;
    }
    ++_currentItem;
    // The last scroll is finished first because the new target is measured from the current
    // position. Without this, several calls in a row from Init would start from the same place and
    // move the list by one entry in total.
    _tween.Complete();
    RectTransform& content = _scrollRect->Content();
    _tween = Tweens::To(
        content, [&content] { return content.AnchoredPosition(); },
        [&content](Vector2 position) { content.SetAnchoredPosition(position); },
        content.AnchoredPosition() - Vector2(0, _heightItem), ScrollDuration);
}

void BuildingAreaManager::OnBuildingPressed(const BuildingConfig& config, int hasHammer, int usedHammer) {
    if (Navigation::TryBegin()) {
        _logManager->Log();
        AudioManagerExtensions::PlaySound(*_audioManager, Audio::Click);
        GoToBuildingScene(config, hasHammer, usedHammer);
    }
}

Task<> BuildingAreaManager::GoToBuildingScene(const BuildingConfig& config, int hasHammer, int usedHammer) {
    return Navigation::ToArea(config, hasHammer, usedHammer);
}

void BuildingAreaManager::ClearContainer() {
    // A scroll still running would go on moving the content after Init has put it back to 0.
    _tween.Kill();
    for (SceneObject* entry : _scrollRect->Content().Owner().Children()) {
        entry->Destroy();
    }
}

}  // namespace App
