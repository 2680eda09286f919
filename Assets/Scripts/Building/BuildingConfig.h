#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

namespace Zorvane {
class IServiceLocator;
}

// The components of an area's template. The game only reads them there; a copy put into a scene shows previews.
namespace App {

class BuildingItem;
class DecorItem;

/// One part of a building, which stands where its object does.
class BuildingItemConfig final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BuildingItemConfig>& type);

    int MaxHammer() const { return _maxHammer; }

    BuildingItem& CreateItem(Zorvane::IServiceLocator& serviceLocator) const;

    void UpdatePreview();
    void RemovePreview();

private:
    void OnCreated() override { UpdatePreview(); }
    void Check() const;
    BuildingItem& CreateItemInternal(Zorvane::IServiceLocator& serviceLocator, Engine::Vector2 position) const;

    std::shared_ptr<Engine::Sprite> _sprite;
    int _maxHammer = 0;                      ///< Hammers.
    int _layer = 0;                          ///< Its sorting order among the parts.
    Engine::Vector2 _messageBoxPosition{0};  ///< World units from the part's own position.
};

/// One decoration, which stands where its object does.
class DecorItemConfig final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DecorItemConfig>& type);

    DecorItem& CreateItem(Zorvane::IServiceLocator& serviceLocator) const;

    void UpdatePreview();
    void RemovePreview();

private:
    void OnCreated() override { UpdatePreview(); }
    DecorItem& CreateItemInternal(Zorvane::IServiceLocator& serviceLocator, Engine::Vector2 position) const;

    std::shared_ptr<Engine::Sprite> _sprite;
};

class IBuildingConfig {
public:
    virtual ~IBuildingConfig() = default;

    virtual const std::shared_ptr<Engine::Sprite>& BgTop() const = 0;
    /// What the whole building costs.
    virtual int MaxHammer() const = 0;
    virtual const std::string& Title() const = 0;
    /// Creates the building in that registry's entity world, and provides its `IBuildingManager` there.
    virtual void Build(Zorvane::IServiceLocator& serviceLocator) const = 0;
};

/// An area's building. Areas are told apart by their objects' names, so each template's file needs a name of its own.
class BuildingConfig final : public Engine::Component, public IBuildingConfig {
public:
    static void Describe(Engine::TypeBuilder<BuildingConfig>& type);

    // The three bands that fill the screen behind the building.
    const std::shared_ptr<Engine::Sprite>& BgTop() const override { return bgTop; }
    const std::shared_ptr<Engine::Sprite>& BgMid() const { return bgMid; }
    const std::shared_ptr<Engine::Sprite>& BgBot() const { return bgBot; }
    /// Where the bottom band ends and the top band begins, in fractions of the screen; 0 leaves that to the scene.
    float BotBgHeight() const { return _botBgHeight; }
    float TopBgHeight() const { return _topBgHeight; }

    int MaxHammer() const override;
    const std::string& Title() const override { return _title; }
    void Build(Zorvane::IServiceLocator& serviceLocator) const override;

    void UpdateBackgroundPreview();
    void RemoveBackgroundPreview();
    /// For a designer: has the next launch go straight from the splash screen to this building.
    void Play(int hasHammer, int usedHammer) const;

private:
    void OnCreated() override { UpdateBackgroundPreview(); }
    void CreateDecor(Zorvane::IServiceLocator& serviceLocator) const;

    std::string _title;
    std::shared_ptr<Engine::Sprite> _backgroundPreview;
    std::shared_ptr<Engine::Sprite> bgTop;
    std::shared_ptr<Engine::Sprite> bgMid;
    std::shared_ptr<Engine::Sprite> bgBot;
    float _botBgHeight = 0;  ///< A share of the screen's height, 0 to 1; 0 leaves it to the scene.
    float _topBgHeight = 0;  ///< A share of the screen's height, 0 to 1; 0 leaves it to the scene.
    std::vector<Engine::Ref<BuildingItemConfig>> _items;  ///< In building order.
    std::vector<Engine::Ref<DecorItemConfig>> _decorItems;
};

}  // namespace App
