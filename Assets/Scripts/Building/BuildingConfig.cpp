/*
 * Turns the components of an area's template into a playable building, and shows previews where
 * those components are created in a scene. Build creates the parts in order, hands them to a new
 * BuildingManager in the caller's registry and then adds the decorations. Previews of parts and
 * decorations go through the same CreateItemInternal, but in a world made for them, and are found
 * again by marker components when they are removed.
 */
#include "Assets/Scripts/Building/BuildingConfig.h"

#include <fmt/format.h>

#include "Assets/Scripts/Building/BuildingItem.h"
#include "Assets/Scripts/Building/BuildingManager.h"
#include "Assets/Scripts/Building/BuildingScene.h"
#include "Assets/Scripts/UI/SplashScene.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Runtime/EditorSupport/EditorUtils.h"
#include "Runtime/Manager/Entity/EntityPreview.h"
#include "Runtime/Manager/Entity/IEntityManager.h"
#include "Runtime/Manager/Scene/ISceneManager.h"

using namespace Engine;
using namespace Zorvane;

namespace App {
namespace {

// An empty tag by which RemoveBackgroundPreview finds its object again.
class BackgroundPreviewMarker final : public Component {};

// Looks at direct children and leaves those without the marker alone.
template <class Marker>
void DestroyChildrenWith(const SceneObject& parent) {
    for (SceneObject* child : parent.Children()) {
        if (child->GetComponent<Marker>()) {
            child->Destroy();
        }
    }
}

// Gives a preview its own registry, from which CreateItemInternal resolves an IEntityManager just
// as it does in the game.
IServiceLocator& NewPreviewWorld(SceneObject& parent) {
    return PreviewMarker::Replace(parent, Vector3(0), Resources::Load<EntityFactory>("Building/Entities.json"));
}

}  // namespace

void BuildingItemConfig::Describe(TypeBuilder<BuildingItemConfig>& type) {
    type.Base<Component>()
        .Field("_sprite", &BuildingItemConfig::_sprite)
        .Field("_maxHammer", &BuildingItemConfig::_maxHammer)
        .Field("_layer", &BuildingItemConfig::_layer)
        .Field("_messageBoxPosition", &BuildingItemConfig::_messageBoxPosition)
        .Validate(&BuildingItemConfig::Check);
}

// Zero is allowed. A negative cost would lower MaxHammer, and an area with a negative sum would
// raise the remainder that BuildingAreaManager passes on to the next one.
void BuildingItemConfig::Check() const {
    if (_maxHammer < 0) {
        throw std::invalid_argument("A part cannot need fewer than no hammers");
    }
}

BuildingItem& BuildingItemConfig::CreateItem(IServiceLocator& serviceLocator) const {
    return CreateItemInternal(serviceLocator, Owner().Position());
}

// The position is a parameter because a building's part goes where its config object stands, while
// a preview goes to 0 in its own world.
BuildingItem& BuildingItemConfig::CreateItemInternal(IServiceLocator& serviceLocator, Vector2 position) const {
    auto& world = serviceLocator.Resolve<IEntityManager>();
    return EntityManagerExtensions::CreateEntity<BuildingItem>(world, [&](BuildingItem& item) {
        item.SetConfig(_sprite, _maxHammer);
        item.SetPosition(position);
        item.SetLayer(_layer);
        item.SetMessageBoxPosition(_messageBoxPosition);
    });
}

// The old preview goes first, so repeated calls do not pile up copies. The object is renamed after
// its sprite, as in "BuildingItem [wall]", even when there is no sprite to show.
void BuildingItemConfig::UpdatePreview() {
    RemovePreview();
    Owner().SetName(fmt::format("BuildingItem [{}]", _sprite ? _sprite->Name() : "null"));
    if (_sprite) {
        CreateItemInternal(NewPreviewWorld(Owner()), Vector2(0)).ShowFull();
    }
}

void BuildingItemConfig::RemovePreview() {
    DestroyChildrenWith<PreviewMarker>(Owner());
}

void DecorItemConfig::Describe(TypeBuilder<DecorItemConfig>& type) {
    type.Base<Component>().Field("_sprite", &DecorItemConfig::_sprite);
}

DecorItem& DecorItemConfig::CreateItem(IServiceLocator& serviceLocator) const {
    return CreateItemInternal(serviceLocator, Owner().Position());
}

DecorItem& DecorItemConfig::CreateItemInternal(IServiceLocator& serviceLocator, Vector2 position) const {
    auto& world = serviceLocator.Resolve<IEntityManager>();
    return EntityManagerExtensions::CreateEntity<DecorItem>(world, [&](DecorItem& item) {
        item.SetImage(_sprite);
        item.SetPosition(position);
    });
}

void DecorItemConfig::UpdatePreview() {
    RemovePreview();
    Owner().SetName(_sprite ? fmt::format("DecorBuildingItem [{}]", _sprite->Name()) : "DecorItem [null]");
    if (_sprite) {
        CreateItemInternal(NewPreviewWorld(Owner()), Vector2(0));
    }
}

void DecorItemConfig::RemovePreview() {
    DestroyChildrenWith<PreviewMarker>(Owner());
}

void BuildingConfig::Describe(TypeBuilder<BuildingConfig>& type) {
    type.Base<Component, IBuildingConfig>()
        .Field("_title", &BuildingConfig::_title)
        .Field("_backgroundPreview", &BuildingConfig::_backgroundPreview)
        .Field("bgTop", &BuildingConfig::bgTop)
        .Field("bgMid", &BuildingConfig::bgMid)
        .Field("bgBot", &BuildingConfig::bgBot)
        .Field("_botBgHeight", &BuildingConfig::_botBgHeight)
        .Field("_topBgHeight", &BuildingConfig::_topBgHeight)
        .Field("_items", &BuildingConfig::_items)
        .Field("_decorItems", &BuildingConfig::_decorItems);
}

// Parts costing 3, 4 and 5 give 12, and a building without parts gives 0. The sum is worked out
// afresh at each call.
int BuildingConfig::MaxHammer() const {
    int sum = 0;
    for (const Ref<BuildingItemConfig>& item : _items) {
        sum += item->MaxHammer();
    }
    return sum;
}

// The registry must already offer an IEntityManager. The manager receives the parts in the order
// of _items; the decorations are not handed to it.
void BuildingConfig::Build(IServiceLocator& serviceLocator) const {
    auto& world = serviceLocator.Resolve<IEntityManager>();
    std::vector<Ref<BuildingItem>> parts;
    parts.reserve(_items.size());
    for (const Ref<BuildingItemConfig>& item : _items) {
        parts.emplace_back(item->CreateItem(serviceLocator));
    }
    serviceLocator.Provide(std::make_shared<BuildingManager>(world, std::move(parts)));
    CreateDecor(serviceLocator);
}

void BuildingConfig::CreateDecor(IServiceLocator& serviceLocator) const {
    for (const Ref<DecorItemConfig>& item : _decorItems) {
        item->CreateItem(serviceLocator);
    }
}

void BuildingConfig::UpdateBackgroundPreview() {
    RemoveBackgroundPreview();
    if (_backgroundPreview) {
        SceneObject& preview = SceneObject::Create("BackgroundPreview", &Owner());
        preview.SetLocalPosition({0, 0, 1});
        preview.AddComponent<BackgroundPreviewMarker>();
        preview.AddComponent<SpriteRenderer>().SetSprite(_backgroundPreview);
    }
}

void BuildingConfig::RemoveBackgroundPreview() {
    DestroyChildrenWith<BackgroundPreviewMarker>(Owner());
}

void BuildingConfig::Play(int hasHammer, int usedHammer) const {
    // Holds a Ref to the config and copies of the numbers, since it may run after Play has
    // returned.
    const auto prepare = [config = Ref(this), hasHammer, usedHammer](BuildingScene& scene) {
        scene.LoadBuilding(*config, hasHammer, usedHammer);
        return Task<>();
    };
    SplashScene::Loader = [prepare]() -> Task<> {
        auto load =
            ServiceLocator::Instance().Resolve<ISceneManager>().LoadScene<BuildingScene>("BuildingScene", prepare);
        // The loader removes itself, so a later splash screen does not find it again. Clearing it
        // may destroy this lambda along with `prepare`, so the load is started before, and just
        // the local `load` is used after.
        SplashScene::Loader = nullptr;
        return load;
    };
    EditorUtils::PlayScene<SplashScene>("Scenes/SplashScene.json");
}

}  // namespace App
