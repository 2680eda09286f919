#pragma once

#include <vector>

#include "Engine/Tween/Tween.h"
#include "Runtime/Manager/Entity/Entity.h"

namespace Engine {
class ParticleSystem;
class SortingGroup;
class Sprite;
class SpriteRenderer;
class WorldText;
}  // namespace Engine

namespace App {

/// The bubble that counts the hammers a part still needs.
class MessageBox final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MessageBox>& type);

    int Amount() const { return _amount; }
    void SetAmount(int amount);

private:
    void OnCreated() override { UpdateAmount(); }
    void UpdateAmount();

    Engine::Ref<Engine::WorldText> _amountText;
    int _amount = 0;  ///< Hammers.
};

/// Has the sprite renderer on its object draw the unbuilt share of a part, as a pale ghost.
class FillSpriteItem final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FillSpriteItem>& type);

    /// 1 when nothing is built, 0 when all is.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    void SetVisible(bool visible);

private:
    void OnCreated() override { UpdateFillAmount(); }
    void UpdateFillAmount();

    float _ghostAlpha = 0.4f;  ///< 0 to 1.
    float _fillAmount = 1;     ///< A share, 0 to 1: 1 when nothing is built.
};

/// One part of a building, which turns from a ghost into the real thing, hammer by hammer and from the ground up.
class BuildingItem final : public Zorvane::Entity {
public:
    static void Describe(Engine::TypeBuilder<BuildingItem>& type);

    /// The hammers that have landed on it; never more than it needs.
    int Hammer() const { return _hammer; }
    void SetHammer(int hammer);
    int MaxHammer() const { return _maxHammer; }
    void SetMaxHammer(int maxHammer);
    bool IsVisible() const { return _isVisible; }
    void SetVisible(bool visible);

    void SetConfig(const std::shared_ptr<Engine::Sprite>& sprite, int maxHammer);
    void SetPosition(Engine::Vector2 position);
    void SetLayer(int layer);
    void SetMessageBoxPosition(Engine::Vector2 position);

    /// A finished part never shows its bubble.
    void ShowHammer(bool visible);
    /// Draws it finished, whatever its count.
    void ShowFull() { ShowUnbuilt(0); }

    /// Shows the part and adds hammers to it over `duration` seconds of its world's time, or at once.
    Engine::Task<> Fill(int amount, float duration);

private:
    void OnCreated() override;

    int Remaining() const;
    void Advance(float delta);
    void Strike(int hammers);
    void AnimateScale();
    void UpdateHammer();
    void UpdateVisible();
    void ShowUnbuilt(float share);
    void ClearTween();

    Engine::Ref<Engine::SpriteRenderer> _renderer;
    Engine::Ref<FillSpriteItem> _fillSprite;
    Engine::Ref<Engine::SceneObject> _renderLayer;  ///< What pops.
    Engine::Ref<MessageBox> messageBox;
    Engine::Ref<Engine::SortingGroup> _sortingGroup;
    Engine::Ref<Engine::ParticleSystem> _strikeEffect;
    Engine::Ref<Engine::ParticleSystem> _finishEffect;

    int _hammer = 0;     ///< Hammers.
    int _maxHammer = 0;  ///< Hammers.
    bool _isVisible = false;
    Engine::Tween _scaleTween;
    std::vector<Engine::Tween> _tweens;  ///< One counter for each running `Fill`.
};

/// A picture that belongs to an area from the start.
class DecorItem final : public Zorvane::Entity {
public:
    static void Describe(Engine::TypeBuilder<DecorItem>& type);

    void SetPosition(Engine::Vector2 position);
    void SetImage(std::shared_ptr<Engine::Sprite> sprite);

private:
    Engine::Ref<Engine::SpriteRenderer> _sprite;
};

}  // namespace App
